// Sanitizer builds of programs that open a window: allocations that system libraries
// keep for the life of the process (D-Bus, used by SDL for the screen saver and touched
// by its video start-up) are not leaks of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// Mesa's rasteriser leaves a stale dynamic-TLS record behind that the leak checker's
// thread scan trips over (a crash in the checker, not in the program) unless ASan keeps
// out of __tls_get_addr.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
