# The header-only libraries are the native ones, linked into a folder of their own so that the rest of the system's
# headers stay out of sight.
set(borrowed_headers ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${borrowed_headers})
foreach(header fmt/format.h stb/stb_image.h)
  cmake_path(GET header PARENT_PATH library)
  find_path(${library}_PARENT ${header} PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  file(CREATE_LINK ${${library}_PARENT}/${library} ${borrowed_headers}/${library} SYMBOLIC)
endforeach()

# Fibers need Asyncify, which cannot be combined with WebAssembly's own exceptions.
add_compile_options(-fexceptions)
# The blitter's vectors would otherwise be taken apart lane by lane.
add_compile_options(-msimd128)
# The program that draws on Web Workers besides the page's own thread, for pages that are isolated from other sites'.
option(TARNWICK_WEB_THREADS "Draw the map on Web Workers too" OFF)
if(TARNWICK_WEB_THREADS)
  add_compile_options(-pthread)
endif()

add_library(tarnwick_fmt STATIC ${PROJECT_SOURCE_DIR}/src/host/backend/web/fmt_library.cpp)
target_include_directories(tarnwick_fmt SYSTEM PUBLIC ${borrowed_headers})
add_library(fmt::fmt ALIAS tarnwick_fmt)

# NAME.js and NAME.wasm, for web/index.html to load.
function(tarnwick_web_program name)
  set(glue ${PROJECT_SOURCE_DIR}/src/host/backend/web/browser.js)
  add_executable(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE TARNWICK_HOME_PAGE="${TARNWICK_HOME_PAGE}")
  target_link_options(${name} PRIVATE -fexceptions -sASYNCIFY -sASYNCIFY_IMPORTS=browser_sleep,browser_await_frame
                      -sASYNCIFY_STACK_SIZE=65536 -sASSERTIONS=0 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=128MB
                      -sENVIRONMENT=web -sFORCE_FILESYSTEM -lidbfs.js --js-library=${glue})
  set_property(TARGET ${name} PROPERTY LINK_DEPENDS ${glue})
  if(TARNWICK_WEB_THREADS)
    # The workers are all started while the page loads, since one cannot be started while the program runs. Memory
    # that grows is slower to reach from JavaScript once shared, which the program hardly does.
    target_link_options(${name} PRIVATE -pthread -sPTHREAD_POOL_SIZE=navigator.hardwareConcurrency
                        -sENVIRONMENT=web,worker -Wno-pthreads-mem-growth)
    set_property(TARGET ${name} PROPERTY OUTPUT_NAME ${name}-threads)
  endif()
endfunction()
