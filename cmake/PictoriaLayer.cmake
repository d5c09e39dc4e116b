# pictoria_layer(NAME FOLDERS folder... [LINK target...] [EXCLUDE regex...])
# One layer of the game or the engine as a static library: the .cpp files of its folders
# (not of their subfolders, which are layers of their own). Its headers are linked into
# <build>/layers/NAME/<folder>/, and that tree is the only include path the layer gives. A
# target therefore sees the headers of its own layer and of the layers it links, nothing
# above: an include against the direction fails to compile. The folders of every layer are
# collected in the global property PICTORIA_LAYER_FOLDERS.
function(pictoria_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK;EXCLUDE" ${ARGN})
  set(tree "${CMAKE_BINARY_DIR}/layers/${name}")
  set_property(GLOBAL APPEND PROPERTY PICTORIA_LAYER_FOLDERS ${ARG_FOLDERS})
  file(REMOVE_RECURSE "${tree}")
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    file(GLOB folder_headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${folder_sources})
    foreach(header IN LISTS folder_headers)
      file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${header}")
      get_filename_component(directory "${tree}/${relative}" DIRECTORY)
      file(MAKE_DIRECTORY "${directory}")
      file(CREATE_LINK "${header}" "${tree}/${relative}" SYMBOLIC)
    endforeach()
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${tree}")
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_compile_options(${name} PRIVATE ${PICTORIA_WARNINGS})
endfunction()
