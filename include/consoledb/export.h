#pragma once

/// @file
/// How an exported function is declared: C linkage, so that its name stands unmangled in the library's
/// symbol table, and visible, while everything else of the library is hidden.

/// Stands before an exported function.
#if defined(_WIN32) && defined(CONSOLEDB_BUILD)
#define CONSOLEDB_EXPORT extern "C" __declspec(dllexport)
#elif defined(_WIN32)
#define CONSOLEDB_EXPORT extern "C" __declspec(dllimport)
#else
#define CONSOLEDB_EXPORT extern "C" __attribute__((visibility("default")))
#endif
