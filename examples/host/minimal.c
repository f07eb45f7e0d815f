/* A whole host: runs the job named on the command line and prints its points. */
#include <stdio.h>
#include <string.h>

#include "zxkernel.h"

static int errors;

static int32_t ignore(void) { return TALVEC_SUCCESS; }

static int32_t on_point(talvec_handle* self, const double p[3], uint32_t movement) {
  printf("%u %f %f %f\n", movement, p[0], p[1], p[2]);
  return TALVEC_SUCCESS;
}

static int32_t on_point_5d(talvec_handle* self, const double p[3], const double axis[3],
                           uint32_t movement) {
  printf("%u %f %f %f %f %f %f\n", movement, p[0], p[1], p[2], axis[0], axis[1], axis[2]);
  return TALVEC_SUCCESS;
}

static int32_t on_error(talvec_handle* self, uint32_t code, const char* text) {
  fprintf(stderr, "error %u: %s\n", code, text);
  ++errors;
  return TALVEC_SUCCESS;
}

/* The kernel asks for each entry by name. On x86-64, ignore() can stand for any of them. */
static int32_t lookup(const char* name, void** entry) {
  *entry = ignore;
  if (!strcmp(name, "talvec_toolpathoutputstream_onpoint")) *entry = on_point;
  if (!strcmp(name, "talvec_toolpathoutputstream_onpoint5d")) *entry = on_point_5d;
  if (!strcmp(name, "talvec_messageoutputstream_onerror")) *entry = on_error;
  return TALVEC_SUCCESS;
}

/* The processor's entries are found the same way, and take one argument at most. */
static int32_t call(talvec_handle* processor, const char* name, void* argument) {
  void* entry;
  int32_t status = processor->lookup(name, &entry);
  return status ? status : ((int32_t(*)(talvec_handle*, void*))entry)(processor, argument);
}

int main(int argc, char** argv) {
  talvec_handle processor, host = {&errors, lookup};
  if (argc != 2 || zentrix_createjobfileprocessor(&processor)) return 2;
  call(&processor, "talvec_jobfileprocessing_setmessageoutputstream", &host);
  call(&processor, "talvec_jobfileprocessing_settoolpathoutputstream", &host);
  int32_t status = call(&processor, "talvec_jobfileprocessing_processjob", argv[1]);
  call(&processor, "talvec_base_releaseinstance", NULL);
  return status || errors;
}
