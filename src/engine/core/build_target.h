#pragma once

// What the code is built for and with: the system and the sanitizer. Everything else asks these names, never the
// compilers' own macros, which differ between compilers. Each is 1 or 0, so ask with `#if`.

#if defined(__linux__)
#define ENGINE_SYSTEM_LINUX 1
#else
#define ENGINE_SYSTEM_LINUX 0
#endif

// g++ defines a macro for the address sanitizer; clang only answers `__has_feature`.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ENGINE_ADDRESS_SANITIZER
#define ENGINE_ADDRESS_SANITIZER 0
#endif
