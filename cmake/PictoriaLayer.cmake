# pictoria_layer(NAME [FOLDERS folder...] [MODULES folder...] [LINK target...] [EXCLUDE regex...])
# One layer of the game or the engine as a static library: the .cpp files of its folders
# (not of their subfolders, which are layers of their own). Its headers are linked into
# <build>/layers/NAME/<folder>/, and that tree is the only include path the layer gives. A
# target therefore sees the headers of its own layer and of the layers it links, nothing
# above: an include against the direction fails to compile. The folders of every layer are
# collected in the global property PICTORIA_LAYER_FOLDERS.
#
# A module keeps its public headers in its folder and its sources and private headers in
# <folder>/src/: the private ones are linked into <build>/layers/NAME-private/, which only the
# layer itself sees. The modules of one layer are one family that may use one another, so they
# stay out of PICTORIA_LAYER_FOLDERS and its cycle check.
function(pictoria_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;MODULES;LINK;EXCLUDE" ${ARGN})
  set(tree "${CMAKE_BINARY_DIR}/layers/${name}")
  set(private_tree "${CMAKE_BINARY_DIR}/layers/${name}-private")
  set_property(GLOBAL APPEND PROPERTY PICTORIA_LAYER_FOLDERS ${ARG_FOLDERS})
  file(REMOVE_RECURSE "${tree}" "${private_tree}")
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS ARG_MODULES)
    pictoria_link_headers("${folder}" "${tree}")
    file(GLOB folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${folder_sources})
  endforeach()
  foreach(module IN LISTS ARG_MODULES)
    pictoria_link_headers("${module}/src" "${private_tree}")
    file(GLOB module_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${module}/src/*.cpp")
    list(APPEND sources ${module_sources})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${tree}")
  if(ARG_MODULES)
    target_include_directories(${name} PRIVATE "${private_tree}")
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_compile_options(${name} PRIVATE ${PICTORIA_WARNINGS})
endfunction()

# Links the headers of one folder into a layer's tree, at their path from the repository root.
function(pictoria_link_headers folder tree)
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${header}")
    get_filename_component(directory "${tree}/${relative}" DIRECTORY)
    file(MAKE_DIRECTORY "${directory}")
    file(CREATE_LINK "${header}" "${tree}/${relative}" SYMBOLIC)
  endforeach()
endfunction()
