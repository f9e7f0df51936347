// Sanitizer builds of the game: allocations that system libraries keep for the life of
// the process (D-Bus, used by SDL for the screen saver) are not leaks of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
