# Every text the code marks for translation has a finished English translation: lupdate reads
# the code into a copy of each .ts file, and the copy must have no unfinished entry. A text added
# to the code but not to the .ts file arrives in the copy unfinished and fails this test.
#   cmake -DLUPDATE=<lupdate> -DSOURCE=<source dir> -DOUT=<scratch dir> -P translations.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(GLOB translations "${SOURCE}/res/translations/*.ts")
if(NOT translations)
  message(FATAL_ERROR "no translations under ${SOURCE}/res/translations")
endif()
foreach(ts IN LISTS translations)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${OUT}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete
                          app platform ui game -ts "${OUT}/${name}"
                  WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${status}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DTS=${OUT}/${name}
                          -P "${SOURCE}/cmake/checktranslation.cmake"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} lacks translations of texts in the code (scripts/update-translations.sh adds them)")
  endif()
endforeach()
