/* Marks the exported interface of libprefbase; everything else is hidden. */
#ifndef PREFBASE_EXPORT_H
#define PREFBASE_EXPORT_H

#if defined(__GNUC__)
#define PREFBASE_API __attribute__((visibility("default")))
#else
#define PREFBASE_API
#endif

#ifdef __cplusplus
#define PREFBASE_BEGIN_C extern "C" {
#define PREFBASE_END_C }
#else
#define PREFBASE_BEGIN_C
#define PREFBASE_END_C
#endif

#endif /* PREFBASE_EXPORT_H */
