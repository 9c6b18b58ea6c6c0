# Writes sw-files.js: the files the service worker caches, and a cache name that changes with
# their content, so an installed page takes a new build on its next visit with the network on.
#   cmake -DSITE=folder -DFILES="a;b;..." -P sw_files.cmake
set(hashes "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
set(list "'./',\n  'sw-files.js'")
foreach(file IN LISTS FILES)
  string(APPEND list ",\n  '${file}'")
endforeach()
file(WRITE "${SITE}/sw-files.js.new"
  "// Written by the build.\nconst DOSU_CACHE = 'dosu-${version}';\nconst DOSU_FILES = [\n  ${list}\n];\n")
file(COPY_FILE "${SITE}/sw-files.js.new" "${SITE}/sw-files.js" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/sw-files.js.new")
