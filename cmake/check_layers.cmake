# Checks the layers (run by the build on every build): each folder includes only from itself and
# the layers below it. A level never includes the shell or another level; the shell never
# includes a level; nothing below a layer includes it.
#   cmake -DSOURCE_DIR=... -P cmake/check_layers.cmake
set(rules
  "runtime|runtime/"
  "engine|engine/ runtime/"
  "levels/kit|levels/kit/ engine/ runtime/"
  "shell|shell/ runtime/")
file(GLOB level_dirs LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/levels/level*)
foreach(level ${level_dirs})
  list(APPEND rules "${level}|${level}/ levels/kit/ engine/ runtime/")
endforeach()

set(faults "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 dir)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # a header beside the file
      endif()
      set(ok FALSE)
      foreach(prefix ${allowed})
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
        list(JOIN allowed ", " may)
        string(APPEND faults "  ${rel} includes \"${header}\": ${dir}/ may include only ${may}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "A layer includes what lies above it or beside it:\n${faults}")
endif()
