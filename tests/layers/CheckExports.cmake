# cmake -DLIBRARY=libpictoria.so -DNATIVE_METHODS=NativeMethods.cpp -P CheckExports.cmake
# Fails unless the library's exported functions are exactly JNI_OnLoad, SDL_main and one
# Java_..._PictoriaHost_ function for every native method the source defines.
execute_process(COMMAND nm -D --defined-only --format=posix "${LIBRARY}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ ]+) ([A-Za-z])" entry "${line}")
  set(name "${CMAKE_MATCH_1}")
  # Code and data the library defines; the version node (A) is not a symbol anyone calls.
  if(CMAKE_MATCH_2 MATCHES "^[TtWwDdBbRrVvi]$")
    list(APPEND exported "${name}")
  endif()
endforeach()

file(READ "${NATIVE_METHODS}" source)
string(REGEX MATCHALL "HOST_NATIVE\\(([A-Za-z0-9_]+)\\)" natives "${source}")
# The macro's own definition is not a method.
list(REMOVE_ITEM natives "HOST_NATIVE(name)")
set(expected JNI_OnLoad SDL_main)
foreach(native IN LISTS natives)
  string(REGEX REPLACE "HOST_NATIVE\\(([A-Za-z0-9_]+)\\)" "Java_com_pictoria_host_PictoriaHost_\\1" name "${native}")
  list(APPEND expected "${name}")
endforeach()

list(SORT exported)
list(REMOVE_DUPLICATES expected)
list(SORT expected)
if(NOT exported STREQUAL expected)
  set(extra ${exported})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${exported})
  list(LENGTH exported count)
  message(FATAL_ERROR "${LIBRARY} exports ${count} symbols.\nNot expected: ${extra}\nMissing: ${missing}")
endif()
