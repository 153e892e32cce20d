// Mesa and libdbus leak a little that cannot be attributed; leaks of our own are caught by the
// render tests that open no window.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
