# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the three Windows packages from the built program (`make windows-package`): the portable
# zip, the NSIS installer and the MSI, into OUT. Run as a script, with -D for PROGRAM, SOURCE_DIR,
# OUT, VERSION, STRIP, EPOCH_SCRIPT (the configured SourceDateEpoch.cmake), ICON, PYTHON.
#
# The same commit gives the same bytes: every file gets the commit's time (SOURCE_DATE_EPOCH),
# the packages list their files in one fixed order, the MSI's codes come from the version and the
# commit, and the times wixl takes from the clock are set to the commit's (msi-summary.py).
cmake_minimum_required(VERSION 3.25)
foreach(variable PROGRAM SOURCE_DIR OUT VERSION STRIP EPOCH_SCRIPT ICON PYTHON)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "Package.cmake needs -D${variable}=...")
    endif()
endforeach()
set(here ${CMAKE_CURRENT_LIST_DIR})

include(${EPOCH_SCRIPT})
set(epoch $ENV{SOURCE_DATE_EPOCH})
execute_process(COMMAND git -c safe.directory=${SOURCE_DIR} -C ${SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
    set(commit "time ${epoch}")
endif()

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The files, in the folder "Brozets" that the zip holds.
set(stage ${OUT}/stage/Brozets)
file(REMOVE_RECURSE ${OUT}/stage)
file(MAKE_DIRECTORY ${stage}/words)
run(${STRIP} --strip-all -o ${stage}/brozets.exe ${PROGRAM})
file(COPY_FILE ${SOURCE_DIR}/README.md ${stage}/README.md)
file(COPY_FILE ${SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt)
# The Mozilla licence of the dictionary the word lists come from, which the notices name.
file(COPY_FILE /usr/share/common-licenses/MPL-2.0 ${stage}/MPL-2.0.txt)
# The word lists' notices, as the Debian package has them, with the places of this package.
file(READ ${SOURCE_DIR}/packaging/copyright notices)
set(places # each text, then what stands for it
    "On Debian systems, the complete text" "The complete text"
    "`/usr/share/common-licenses/GPL-3'" "LICENSE.txt"
    "`/usr/share/common-licenses/MPL-2.0'" "MPL-2.0.txt"
    "/usr/share/doc/brozets/words/" "the folder words beside this file")
list(LENGTH places count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET places ${i} from)
    list(GET places ${j} to)
    string(FIND "${notices}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "packaging/copyright no longer says \"${from}\": see Package.cmake")
    endif()
    string(REPLACE "${from}" "${to}" notices "${notices}")
endforeach()
file(WRITE ${stage}/COPYRIGHT.txt "${notices}")
file(GLOB lists ${SOURCE_DIR}/content/words/*.txt)
file(COPY ${lists} DESTINATION ${stage}/words)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(paths)
foreach(file IN LISTS files)
    list(APPEND paths ${stage}/${file})
endforeach()
# What the installed files take, in KiB, for the list of programs.
set(size_bytes 0)
foreach(path IN LISTS paths)
    file(SIZE ${path} size)
    math(EXPR size_bytes "${size_bytes} + ${size}")
endforeach()
math(EXPR size_kb "(${size_bytes} + 1023) / 1024")

# One after the other: the commands of one execute_process run side by side.
run(chmod 0644 ${paths})
run(chmod 0755 ${stage} ${stage}/words ${stage}/brozets.exe)
run(touch -h -d @${epoch} ${paths} ${stage}/words ${stage})

set(name brozets-${VERSION})
file(REMOVE ${OUT}/${name}-windows-x64.zip ${OUT}/${name}-setup.exe ${OUT}/${name}-x64.msi)

# The zip: no owners or extra times, no folder entries, times as UTC.
set(zipped)
foreach(file IN LISTS files)
    list(APPEND zipped Brozets/${file})
endforeach()
run(${CMAKE_COMMAND} -E env TZ=UTC zip -X -D -9 -q ${OUT}/${name}-windows-x64.zip ${zipped}
    WORKING_DIRECTORY ${OUT}/stage)

# The installer, told each file to install and to remove.
set(install "")
set(remove "")
set(folder "-")
set(folders)
foreach(file IN LISTS files)
    get_filename_component(parent ${file} DIRECTORY)
    if(NOT parent STREQUAL folder)
        set(folder "${parent}")
        string(REPLACE "/" "\\" windows_folder "\\${parent}")
        if(parent)
            list(APPEND folders "${windows_folder}")
        else()
            set(windows_folder "")
        endif()
        string(APPEND install "SetOutPath \"$INSTDIR${windows_folder}\"\n")
    endif()
    string(REPLACE "/" "\\" windows_file "${file}")
    string(APPEND install "File \"${stage}/${file}\"\n")
    string(APPEND remove "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(REVERSE folders)
foreach(f IN LISTS folders)
    string(APPEND remove "RMDir \"$INSTDIR${f}\"\n")
endforeach()
file(WRITE ${OUT}/install-files.nsh "${install}")
file(WRITE ${OUT}/remove-files.nsh "${remove}")
run(makensis -INPUTCHARSET UTF8 -V2 -DVERSION=${VERSION} -DOUTFILE=${OUT}/${name}-setup.exe -DSIZE_KB=${size_kb}
    -DICON=${ICON} -DINSTALL_FILES=${OUT}/install-files.nsh -DREMOVE_FILES=${OUT}/remove-files.nsh
    ${here}/brozets.nsi)

# The MSI: one component a file, each keyed by its file; the folders as the files have them. A
# component's code comes from its folder and key (Guid="*").
set(namespace 6BA7B811-9DAD-11D1-80B4-00C04FD430C8) # the URL namespace of RFC 4122
string(UUID product_code NAMESPACE ${namespace} NAME "https://brozets.fr/msi/product/${VERSION}"
    TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${namespace}
    NAME "https://brozets.fr/msi/package/${VERSION}/${commit}" TYPE SHA1 UPPER)
set(components "")
set(references "")
set(folder "-")
foreach(file IN LISTS files)
    get_filename_component(parent ${file} DIRECTORY)
    get_filename_component(leaf ${file} NAME)
    if(parent MATCHES "/")
        message(FATAL_ERROR "Package.cmake makes the MSI's folders one level deep, not ${parent}")
    endif()
    if(NOT parent STREQUAL folder)
        if(NOT folder STREQUAL "-" AND folder)
            string(APPEND components "      </Directory>\n")
        endif()
        if(parent)
            string(MAKE_C_IDENTIFIER "folder_${parent}" id)
            string(APPEND components "      <Directory Id=\"${id}\" Name=\"${parent}\">\n")
        endif()
        set(folder "${parent}")
    endif()
    string(MAKE_C_IDENTIFIER "file_${file}" id)
    string(APPEND components "        <Component Id=\"${id}\" Guid=\"*\" Win64=\"yes\">"
        "<File Id=\"${id}\" Source=\"Brozets/${file}\" KeyPath=\"yes\"/></Component>\n")
    string(APPEND references "      <ComponentRef Id=\"${id}\"/>\n")
endforeach()
if(folder)
    string(APPEND components "      </Directory>\n")
endif()
file(WRITE ${OUT}/files.wxs "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${components}    </DirectoryRef>
    <ComponentGroup Id=\"Files\">
${references}    </ComponentGroup>
  </Fragment>
</Wix>
")
# The icon of the list of programs, beside the folder of the files: wixl takes relative paths only.
file(COPY_FILE ${ICON} ${OUT}/stage/brozets.ico)
run(wixl -a x64 -D Version=${VERSION} -D ProductCode=${product_code} -D PackageCode=${package_code}
    -D Icon=brozets.ico -D SizeKb=${size_kb}
    -o ${OUT}/${name}-x64.msi ${here}/brozets.wxs ${OUT}/files.wxs
    WORKING_DIRECTORY ${OUT}/stage) # wixl takes the files' paths relative to where it runs
run(${PYTHON} ${here}/msi-summary.py ${OUT}/${name}-x64.msi ${epoch} "{${package_code}}")

foreach(package IN ITEMS ${name}-windows-x64.zip ${name}-setup.exe ${name}-x64.msi)
    file(SIZE ${OUT}/${package} size)
    message(STATUS "${OUT}/${package}: ${size} bytes")
endforeach()
