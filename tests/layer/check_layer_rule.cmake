# The layer rule as a check: no file in the gameplay and scene folders includes SDL,
# OpenGL/epoxy, Bullet, OpenAL or FreeType headers, or anything under platform/backend,
# nor defines the backend key; and every backend header starts with the guard that keeps
# it from compiling elsewhere.
#   cmake -DROOT=<source dir> [-DDIRS="src/state;..."] [-DBACKEND_DIR=src/platform/backend]
#         -P check_layer_rule.cmake
# Prints "layer rule: N violation(s)" and fails when N > 0.
if(NOT ROOT)
  message(FATAL_ERROR "layer rule: ROOT not given")
endif()
if(NOT DIRS)
  set(DIRS src/state src/race src/displays src/endless src/frontend src/world src/scenes)
endif()

# What an include may not name, "pattern@library".
# Matched against the start of the included path, except the backend folder, which is
# matched anywhere (relative paths).
set(forbidden
  "^SDL@SDL"
  "^GL/@OpenGL"
  "^GLES@OpenGL"
  "^epoxy/@OpenGL (epoxy)"
  "^btBullet@Bullet"
  "^Bullet(Collision|Dynamics|SoftBody|Inverse)@Bullet"
  "^bullet/@Bullet"
  "^LinearMath/@Bullet"
  "^AL/@OpenAL"
  "^ft2build@FreeType"
  "^freetype@FreeType"
  "(^|/)backend/@a platform backend")

set(violations 0)
set(scanned 0)
foreach(dir IN LISTS DIRS)
  if(NOT IS_DIRECTORY ${ROOT}/${dir})
    message("layer rule: folder ${dir} is missing (renamed? update the list)")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  file(GLOB_RECURSE files ${ROOT}/${dir}/*)
  foreach(f IN LISTS files)
    math(EXPR scanned "${scanned} + 1")
    file(RELATIVE_PATH rel ${ROOT} ${f})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*(include|define)")
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*define[ \t]+KR_BACKEND_INTERNAL")
        message("${rel}: defines KR_BACKEND_INTERNAL: ${line}")
        math(EXPR violations "${violations} + 1")
        continue()
      endif()
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(.*)$")
        continue()
      endif()
      set(what "${CMAKE_MATCH_1}")
      set(hit "")
      if(what MATCHES "^FT_")  # FreeType's macro includes (#include FT_FREETYPE_H)
        set(hit "FreeType")
      elseif(what MATCHES "^[<\"]([^>\"]*)")
        set(path "${CMAKE_MATCH_1}")
        foreach(entry IN LISTS forbidden)
          string(REGEX MATCH "^(.*)@([^@]*)$" pair "${entry}")
          set(pattern "${CMAKE_MATCH_1}")
          set(library "${CMAKE_MATCH_2}")
          if(path MATCHES "${pattern}")
            set(hit "${library}")
            break()
          endif()
        endforeach()
      endif()
      if(hit)
        message("${rel}: includes ${hit} (${what}); gameplay uses the platform/... headers only")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(scanned EQUAL 0)
  message("layer rule: no files found under ${DIRS}")
  math(EXPR violations "${violations} + 1")
endif()

if(BACKEND_DIR)
  file(GLOB_RECURSE headers ${ROOT}/${BACKEND_DIR}/*.h)
  foreach(h IN LISTS headers)
    get_filename_component(name ${h} NAME)
    if(name STREQUAL "backend_only.h")
      continue()
    endif()
    file(RELATIVE_PATH rel ${ROOT} ${h})
    file(STRINGS ${h} first REGEX "^[ \t]*#[ \t]*include" LIMIT_COUNT 1)
    if(NOT first MATCHES "\"platform/backend/backend_only.h\"")
      message("${rel}: its first include must be \"platform/backend/backend_only.h\" (the guard)")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endif()

message("layer rule: ${violations} violation(s) in ${scanned} files")
if(violations GREATER 0)
  message(FATAL_ERROR "layer rule broken")
endif()
