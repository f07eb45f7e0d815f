add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)

# Fused multiply-adds would make the same job give different numbers on different processors.
add_compile_options(-ffp-contract=off)

if(ZX_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  # With the sanitizers on, GCC sees uninitialised values in its own <regex>.
  add_compile_options(-Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
  add_compile_options(-Wa,-mbig-obj)
  # The DLL and the programs must run on a machine that has no MinGW runtime.
  add_link_options(-static)
endif()
