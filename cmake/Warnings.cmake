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

# qf_library(name sources...) makes a static library, or an interface library
# while the folder holds no sources yet, so a half-built tree still configures.
function(qf_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES QF_KIND STATIC)
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

# qf_link(name [PUBLIC|PRIVATE] libs...) links either kind of qf_library.
function(qf_link name)
  get_target_property(kind ${name} TYPE)
  set(args ${ARGN})
  if(kind STREQUAL "INTERFACE_LIBRARY")
    list(REMOVE_ITEM args PUBLIC PRIVATE)
    target_link_libraries(${name} INTERFACE ${args})
  else()
    target_link_libraries(${name} ${args})
  endif()
endfunction()

function(qf_includes name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${ARGN})
  else()
    target_include_directories(${name} PUBLIC ${ARGN})
  endif()
endfunction()
