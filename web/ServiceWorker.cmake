# Writes DIST/sw.js from TEMPLATE, naming its cache after a hash of the files it caches.
# -DDIST: the page folder; -DTEMPLATE: sw.js with @CACHE_NAME@ in it.
set(hashes "")
foreach(file index.html crowdslide.js crowdslide.wasm crowdslide.data manifest.webmanifest icon-32.png icon-192.png
             icon-512.png)
  file(SHA256 "${DIST}/${file}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING "${all}" 0 16 version)
set(CACHE_NAME "crowdslide-${version}")
configure_file("${TEMPLATE}" "${DIST}/sw.js" @ONLY)
