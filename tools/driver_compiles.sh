#!/usr/bin/env bash
# Runs a command and logs, on its stderr, every program Mesa's llvmpipe JIT-compiles while
# it runs: one line per compile, "driver-compile <seconds, monotonic clock> <module>", the
# module naming what was built (fsN_variantM: a fragment shader variant, draw_llvm_vs_variantM:
# a vertex shader variant, setup_variant_M: triangle setup). Shows which draw of a stalled
# frame made the driver build code, which the frame times alone do not.
#   bash tools/driver_compiles.sh build/release/bench/bench_scene_switch --benchmark_filter=GarageToEndless
# Works by preloading a shim over LLVMModuleCreateWithNameInContext; needs a C compiler.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/kr_driver_compiles.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cat >"$dir/shim.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
typedef void* (*create_fn)(const char*, void*);
void* LLVMModuleCreateWithNameInContext(const char* name, void* context) {
    static create_fn real;
    if (!real) real = (create_fn)dlsym(RTLD_NEXT, "LLVMModuleCreateWithNameInContext");
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    fprintf(stderr, "driver-compile %.6f %s\n", (double)t.tv_sec + t.tv_nsec / 1e9, name ? name : "?");
    return real(name, context);
}
C
cc -shared -fPIC -O1 -o "$dir/shim.so" "$dir/shim.c" -ldl
export GALLIUM_DRIVER=${GALLIUM_DRIVER:-llvmpipe} MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
LD_PRELOAD="$dir/shim.so${LD_PRELOAD:+:$LD_PRELOAD}" "$@"
