# cmake -DLIBRARY=libpictoria.so -P CheckNoTestDoubles.cmake
# Fails when the library defines any code of the recording doubles, exported or not: they
# belong to the tests and the desktop's headless runner, not to the game a phone loads.
execute_process(COMMAND nm -C --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*engine::Recording[A-Za-z]*[^\n]*" doubles "${listing}")
if(doubles)
  list(LENGTH doubles count)
  list(GET doubles 0 first)
  message(FATAL_ERROR "${LIBRARY} holds ${count} symbols of the recording doubles, among them:\n${first}")
endif()
