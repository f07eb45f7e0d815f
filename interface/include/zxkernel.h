/* The C interface of zxkernel: all that a host needs. docs/hosting.md is the guide to it.
 *
 * Objects cross the boundary as handles, in both directions. A handle's lookup function hands out
 * the object's entries by name: the entry "NAME" has the type NAME_fn declared here. Every
 * function returns a talvec_status, texts are NUL-terminated UTF-8, and pointers are valid only
 * during the call. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Status codes and handles ---------------------------------------------------------------- */

enum talvec_status {
  TALVEC_SUCCESS = 0,
  TALVEC_NOTIMPLEMENTED = 1,
  TALVEC_INVALIDPARAM = 2,
  TALVEC_INVALIDCAST = 3,
  TALVEC_BUFFERTOOSMALL = 4,
  TALVEC_GENERICEXCEPTION = 5,
  TALVEC_COULDNOTLOADLIBRARY = 6,
  TALVEC_COULDNOTFINDLIBRARYEXPORT = 7,
  TALVEC_INCOMPATIBLEBINARYVERSION = 8
};

/* Sets *entry to the entry of that name, or to null with TALVEC_COULDNOTFINDLIBRARYEXPORT. The
 * answer for a name must never change: the kernel asks once and remembers it. */
typedef int32_t (*talvec_symbollookupmethod)(const char* name, void** entry);

/* One reference-counted object. The empty handle has both members null. */
typedef struct talvec_handle {
  void* object; /* Opaque to all but the object's owner. */
  talvec_symbollookupmethod lookup;
} talvec_handle;

/* ---- Entries that every object must offer, the kernel object apart --------------------------- */

/* Called twice: without a buffer for the length (the NUL included), then with one of that size. */
typedef int32_t talvec_base_getlasterror_fn(talvec_handle* self, uint32_t buffer_size,
                                            uint32_t* length, char* buffer, bool* has_error);
typedef int32_t talvec_base_releaseinstance_fn(talvec_handle* self);
typedef int32_t talvec_base_acquireinstance_fn(talvec_handle* self);
typedef int32_t talvec_base_getversion_fn(talvec_handle* self, uint32_t* major, uint32_t* minor,
                                          uint32_t* patch);
typedef int32_t talvec_base_getsymbollookupmethod_fn(talvec_handle* self,
                                                     talvec_symbollookupmethod* lookup);

/* ---- The job-file processor, offered by the kernel ------------------------------------------- */

/* The processor acquires each stream, and releases it when it is replaced or the processor ends. */
typedef int32_t talvec_jobfileprocessing_setprogressoutputstream_fn(talvec_handle* self,
                                                                    talvec_handle* stream);
typedef int32_t talvec_jobfileprocessing_setmessageoutputstream_fn(talvec_handle* self,
                                                                   talvec_handle* stream);
typedef int32_t talvec_jobfileprocessing_settoolpathoutputstream_fn(talvec_handle* self,
                                                                    talvec_handle* stream);
/* Runs one job. A failed calculation still returns 0: it is told through the message stream. */
typedef int32_t talvec_jobfileprocessing_processjob_fn(talvec_handle* self, const char* job_file);

/* ---- The message stream, offered by the host ------------------------------------------------- */

typedef int32_t talvec_messageoutputstream_oninfo_fn(talvec_handle* self, const char* text);
typedef int32_t talvec_messageoutputstream_onwarning_fn(talvec_handle* self, const char* text);
typedef int32_t talvec_messageoutputstream_onerror_fn(talvec_handle* self, uint32_t code,
                                                      const char* text);
typedef int32_t talvec_messageoutputstream_ondebug_fn(talvec_handle* self, const char* text);

/* ---- The progress stream, offered by the host ------------------------------------------------ */

typedef int32_t talvec_progressoutputstream_ontask_fn(talvec_handle* self, const char* task);
/* The fraction runs from 0 to 1. Setting *abort stops the calculation. */
typedef int32_t talvec_progressoutputstream_onprogress_fn(talvec_handle* self, float fraction,
                                                          bool* abort);

/* ---- The toolpath stream, offered by the host and by its filters ----------------------------- */

/* The move that ends at a point. */
enum talvec_movement {
  TALVEC_MOVEMENT_CUT = 0,
  TALVEC_MOVEMENT_RAPID = 1,
  TALVEC_MOVEMENT_APPROACH = 2,
  TALVEC_MOVEMENT_RETRACT = 3,
  TALVEC_MOVEMENT_LINK = 6,
  TALVEC_MOVEMENT_PLUNGE_LINK = 8,
  TALVEC_MOVEMENT_PLUNGE_APPROACH = 10
};

enum talvec_command { TALVEC_COMMAND_LOCK_TOOL_AXIS = 14, TALVEC_COMMAND_UNLOCK_TOOL_AXIS = 15 };

/* The events that the kernel sends. Points and vectors are x, y, z in the job's work plane. */
typedef int32_t talvec_toolpathoutputstream_onopenpath_fn(talvec_handle* self, const char* name);
typedef int32_t talvec_toolpathoutputstream_onparameter_fn(talvec_handle* self, const char* name,
                                                           const char* value);
typedef int32_t talvec_toolpathoutputstream_onpoint_fn(talvec_handle* self, const double point[3],
                                                       uint32_t movement);
typedef int32_t talvec_toolpathoutputstream_onpoint5d_fn(talvec_handle* self, const double point[3],
                                                         const double tool_axis[3],
                                                         uint32_t movement);
typedef int32_t talvec_toolpathoutputstream_onpointaddcontactnormal_fn(talvec_handle* self,
                                                                       const double normal[3]);
typedef int32_t talvec_toolpathoutputstream_oncommand_fn(talvec_handle* self, uint32_t command);
typedef int32_t talvec_toolpathoutputstream_onclosepath_fn(talvec_handle* self, const char* name);

/* The events that only a filter sends. The kernel passes them on without reading them. */
typedef int32_t talvec_toolpathoutputstream_onaddmachineaxisordering_fn(talvec_handle* self,
                                                                        const char* text);
typedef int32_t talvec_toolpathoutputstream_onendmachineaxisordering_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_onpointaddaxis_fn(talvec_handle* self,
                                                              const double* axis);
typedef int32_t talvec_toolpathoutputstream_onpointaddmachineaxisvalue_fn(talvec_handle* self,
                                                                          uint64_t count,
                                                                          const double* values);
typedef int32_t talvec_toolpathoutputstream_onpointaddmarking_fn(talvec_handle* self,
                                                                 uint32_t marking);
typedef int32_t talvec_toolpathoutputstream_onarc_fn(talvec_handle* self, const void* first,
                                                     const void* second, const void* third,
                                                     uint32_t code);
typedef int32_t talvec_toolpathoutputstream_onbeginpathfragment_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_onendpathfragment_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_onendsegment_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_ontoolchange_fn(talvec_handle* self);

/* The events that the kernel neither sends nor passes on: it answers TALVEC_NOTIMPLEMENTED. */
typedef int32_t talvec_toolpathoutputstream_onexpandopen_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_onexpandclose_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_ongroupbegin_fn(talvec_handle* self, const char* name);
typedef int32_t talvec_toolpathoutputstream_ongroupend_fn(talvec_handle* self);
typedef int32_t talvec_toolpathoutputstream_ondwell_fn(talvec_handle* self, double duration);

/* ---- The filter factory and its filters, offered by the host --------------------------------- */

/* The type is "combined" or "gouges". *filter comes with one reference, which the kernel releases.
 * The JSON text has json_length bytes, and *progress is empty when no progress stream is set. */
typedef int32_t talvec_filterfactory_getfilterjson_fn(talvec_handle* self, talvec_handle* filter,
                                                      const char* type, const char* json,
                                                      uint64_t json_length,
                                                      talvec_handle* progress);
typedef int32_t talvec_filterfactory_resetstate_fn(talvec_handle* self);

/* *stream, the filter's input, comes with one reference, which the kernel releases. */
typedef int32_t talvec_filter_instream_fn(talvec_handle* self, talvec_handle* stream);
/* Where the filter's output goes; the empty handle for nowhere. */
typedef int32_t talvec_filter_outstream_fn(talvec_handle* self, talvec_handle* destination);

/* ---- The library's exports ------------------------------------------------------------------- */

int32_t zentrix_getlibraryversion(uint32_t* major, uint32_t* minor, uint32_t* patch);
/* The library keeps no error of its own, so this always reports none. */
int32_t zentrix_getlasterror(uint32_t buffer_size, uint32_t* length, char* buffer, bool* has_error);

/* A new processor without a filter factory. Release it with its "talvec_base_releaseinstance". */
int32_t zentrix_createjobfileprocessor(talvec_handle* processor);
/* The same with gouge checking requested, for which it needs a stream. An empty baseline path means
 * no baseline; any skip_calculation but 0 is true. */
int32_t zentrix_createjobfileprocessorex(const char* baseline_path, uint8_t skip_calculation,
                                         talvec_handle* processor,
                                         talvec_handle* gouge_check_stream);

/* A new kernel object, which holds a filter factory for the processors that it then makes. */
int32_t zentrix_createzxkernel(talvec_handle* kernel);
int32_t zentrix_acquireinstance(talvec_handle* kernel);
int32_t zentrix_releaseinstance(talvec_handle* kernel);

/* The kernel object's entries. Its lookup hands them out too; a failure becomes its last error. */
int32_t zentrix_zxkernel_setxfkfilterfactory(talvec_handle* kernel, talvec_handle* filter_factory);
int32_t zentrix_zxkernel_createjobfileprocessor(talvec_handle* kernel, talvec_handle* processor);
int32_t zentrix_zxkernel_createjobfileprocessorex(talvec_handle* kernel, const char* baseline_path,
                                                  uint8_t skip_calculation,
                                                  talvec_handle* processor,
                                                  talvec_handle* gouge_check_stream);
int32_t zentrix_base_getlasterror(talvec_handle* kernel, uint32_t buffer_size, uint32_t* length,
                                  char* buffer, bool* has_error);
int32_t zentrix_base_releaseinstance(talvec_handle* kernel);
int32_t zentrix_base_acquireinstance(talvec_handle* kernel);
int32_t zentrix_base_getversion(talvec_handle* kernel, uint32_t* major, uint32_t* minor,
                                uint32_t* patch);
int32_t zentrix_base_getsymbollookupmethod(talvec_handle* kernel,
                                           talvec_symbollookupmethod* lookup);

#ifdef __cplusplus
}
#endif
