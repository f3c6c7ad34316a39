# SPDX-License-Identifier: GPL-3.0-or-later
# The browser site's files that are not the program: fonts, sounds, icons, the web app manifest
# and the licences (tools/web/site_assets.py, from Debian's packages), then, once the page and its
# module are in the site, the service worker that keeps them for offline play and the single-file
# page, brozets.html.
#
#   brozets_web_site(TARGET NAME SITE_DIR DIR [DEPENDS TARGET...])
#
# NAME is a target built by default; DEPENDS are the targets that put the page's own files
# (index.html, the .js and .wasm, the pictures) into DIR.
set(BROZETS_WEB_TOOLS ${CMAKE_CURRENT_LIST_DIR}/../tools/web)

function(brozets_web_site)
    cmake_parse_arguments(PARSE_ARGV 0 SITE "" "TARGET;SITE_DIR" "DEPENDS")
    set(python /usr/bin/python3)
    set(fonts ComicNeue-Regular ComicNeue-Bold LiberationSans-Regular LiberationSans-Bold)
    set(assets)
    foreach(font IN LISTS fonts)
        list(APPEND assets ${SITE_SITE_DIR}/fonts/${font}.woff2)
    endforeach()
    foreach(sound IN ITEMS dialog-information dialog-error)
        list(APPEND assets ${SITE_SITE_DIR}/sounds/${sound}.mp3)
    endforeach()
    foreach(size IN ITEMS 32 180 192 512)
        list(APPEND assets ${SITE_SITE_DIR}/icons/brozets-${size}.png)
    endforeach()
    list(APPEND assets ${SITE_SITE_DIR}/manifest.webmanifest ${SITE_SITE_DIR}/copyright.txt)
    add_custom_command(OUTPUT ${assets}
        COMMAND ${python} ${BROZETS_WEB_TOOLS}/site_assets.py ${PROJECT_SOURCE_DIR} ${SITE_SITE_DIR}
        DEPENDS ${BROZETS_WEB_TOOLS}/site_assets.py ${PROJECT_SOURCE_DIR}/packaging/copyright
            ${PROJECT_SOURCE_DIR}/content/icons/hicolor/scalable/apps/brozets.svg
        COMMENT "Fonts, sounds, icons and manifest of the site"
        VERBATIM)
    add_custom_target(${SITE_TARGET}_assets DEPENDS ${assets})

    # Both read the whole site, so they run at every build; each rewrites its file only when its
    # bytes change.
    add_custom_target(${SITE_TARGET} ALL
        COMMAND ${python} ${BROZETS_WEB_TOOLS}/service_worker.py ${BROZETS_WEB_TOOLS}/sw.js ${SITE_SITE_DIR}
            ${PROJECT_VERSION}
        COMMAND ${python} ${BROZETS_WEB_TOOLS}/single_file.py ${SITE_SITE_DIR} ${SITE_SITE_DIR}/brozets.html
        COMMENT "Service worker and single-file page of the site"
        VERBATIM)
    add_dependencies(${SITE_TARGET} ${SITE_TARGET}_assets ${SITE_DEPENDS})
endfunction()
