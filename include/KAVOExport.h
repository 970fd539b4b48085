// Export macro of the geometry library: marks the classes, functions and data that hosts use.
#ifndef KAVO_EXPORT_H
#define KAVO_EXPORT_H

#if defined(_WIN32)
#if defined(KAVO_BUILDING_LIBRARY)
#define KAVO_API __declspec(dllexport)
#else
#define KAVO_API __declspec(dllimport)
#endif
#else
#define KAVO_API __attribute__((visibility("default")))
#endif

#endif
