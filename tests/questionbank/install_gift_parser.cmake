# Installs the GIFT parser the question files are read with, gift-pegjs
# VERSION from the npm registry, into PREFIX/node_modules; kept when that
# version is there already. Fails, saying why, without npm or the package.
foreach(tool IN ITEMS node npm)
  find_program(${tool}_PROGRAM ${tool})
  if(NOT ${tool}_PROGRAM)
    message(FATAL_ERROR "${tool} is missing: the GIFT files are read with gift-pegjs, a Node package; "
                        "tools/install-deps.sh installs Debian's nodejs and npm")
  endif()
endforeach()

set(installed "${PREFIX}/node_modules/gift-pegjs/package.json")
if(EXISTS "${installed}")
  file(READ "${installed}" manifest)
  string(JSON version GET "${manifest}" version)
  if(version STREQUAL VERSION)
    return()
  endif()
endif()

execute_process(COMMAND "${npm_PROGRAM}" install --no-audit --no-fund --prefix "${PREFIX}" "gift-pegjs@${VERSION}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${installed}")
  message(FATAL_ERROR "npm could not install gift-pegjs@${VERSION} into ${PREFIX} (status ${status}): "
                      "the GIFT files cannot be read without it")
endif()
