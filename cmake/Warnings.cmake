# Warning and sanitizer flags shared by every target of the project.
add_library(qf_options INTERFACE)
target_compile_options(qf_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QF_WERROR)
  target_compile_options(qf_options INTERFACE -Werror)
endif()
if(QF_SANITIZE)
  target_compile_options(qf_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qf_options INTERFACE -fsanitize=address,undefined)
endif()
# Assertions guard programmer errors and stay on in release builds.
target_compile_options(qf_options INTERFACE -UNDEBUG)

# qf_glob(VAR dir...) collects the C++ sources under the given folders.
function(qf_glob out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# qf_library(name sources...) makes a static library of the given sources.
function(qf_library name)
  if(NOT ARGN)
    message(FATAL_ERROR "library ${name} has no sources")
  endif()
  add_library(${name} STATIC ${ARGN})
endfunction()
