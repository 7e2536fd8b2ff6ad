# Runs the asset generator once for all the regeneration tests (a CTest fixture), instead of once
# in each test's process. Without the generator's fonts it writes nothing and the tests skip.
#   cmake -DASSETGEN=<generator> -DOUT=<dir> -P regenerate.cmake
file(REMOVE_RECURSE "${OUT}")
foreach(font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
             /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf)
  if(NOT EXISTS "${font}")
    message(STATUS "${font} is not installed: nothing regenerated")
    return()
  endif()
endforeach()
execute_process(COMMAND "${ASSETGEN}" "${OUT}/res" "${OUT}/docs" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quillfen_assetgen failed: ${status}")
endif()
