#pragma once

// What the code is built for and by: the system, the processor, the compiler and the sanitizer. Everything else asks
// these names, never the compilers' own macros, which differ between compilers. Each is 1 or 0, so ask with `#if`.

#if defined(__linux__)
#define ENGINE_SYSTEM_LINUX 1
#else
#define ENGINE_SYSTEM_LINUX 0
#endif

#if defined(__x86_64__) || defined(__i386__)
#define ENGINE_PROCESSOR_X86 1
#else
#define ENGINE_PROCESSOR_X86 0
#endif
#if defined(__aarch64__) || defined(__arm__)
#define ENGINE_PROCESSOR_ARM 1
#else
#define ENGINE_PROCESSOR_ARM 0
#endif

// clang also calls itself GNU C, so it is asked first.
#if defined(__clang__)
#define ENGINE_COMPILER_CLANG 1
#define ENGINE_COMPILER_GCC 0
#elif defined(__GNUC__)
#define ENGINE_COMPILER_CLANG 0
#define ENGINE_COMPILER_GCC 1
#else
#define ENGINE_COMPILER_CLANG 0
#define ENGINE_COMPILER_GCC 0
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
