# Fails when a translation file has an entry whose translation is unfinished or empty. Entries
# lupdate no longer finds in the code (type "vanished" or "obsolete") are never shown, so they
# do not count.
#   cmake -DTS=<file.ts> -P checktranslation.cmake
file(READ "${TS}" ts)
# A ";" (as in "&amp;") would split CMake's lists.
string(REPLACE ";" "%3B" ts "${ts}")
string(REGEX MATCHALL
  "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation( type=\"unfinished\"[^>]*>[^<]*</translation>| */>|></translation>)"
  open "${ts}")
list(LENGTH open count)
if(count GREATER 0)
  set(sources)
  foreach(entry IN LISTS open)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(REPLACE "%3B" ";" source "${source}")
    string(APPEND sources "\n  ${source}")
  endforeach()
  message(FATAL_ERROR "${TS}: ${count} text(s) without a finished translation:${sources}")
endif()
