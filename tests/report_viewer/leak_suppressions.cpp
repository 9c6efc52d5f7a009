// The font configuration library keeps caches to the end of the process; the leak checker of the
// sanitizer build is told to ignore them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
