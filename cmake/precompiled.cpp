// Compiles the precompiled headers that every target of the sanitizer build reuses.
