// The one entry of the Tarvo engine library.
//
// TGO(interface_number, decimal_option) runs one complete analysis whose files are named in
// "NAMES.DAT" in the current directory and returns its status: the error code of the error
// that ended the run (100 + N input data error N, 200 + N runtime error N, 999), -500 when one
// or more load cases had no solution, a warning code (or -300 for several kinds) when warnings
// were counted, otherwise 0. An interface number other than 10003 returns 99 at once.
#pragma once

#include <stdint.h>

/* The engine's version text, as the report banner prints it after "Version ". */
#define TARVO_VERSION_TEXT "2026.1"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TARVO_BUILDING_LIBRARY)
#define TARVO_EXPORT __attribute__((visibility("default")))
#else
#define TARVO_EXPORT
#endif

TARVO_EXPORT int32_t TGO(int32_t interface_number, int32_t decimal_option);

#ifdef __cplusplus
}
#endif
