# zx_library(<target> ROOT <include root> [FOLDERS <folder>...] [USES <target>...]
#            [USES_PRIVATELY <target>...])
#
# A static library of every source below FOLDERS (default: the current folder). A target sees only
# the headers of those it USES, which is what keeps the includes running one way.
function(zx_library target)
  cmake_parse_arguments(ARG "" "ROOT" "FOLDERS;USES;USES_PRIVATELY" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${ARG_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_USES_PRIVATELY})
endfunction()
