; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for a school's computers: the program and its notices in Program Files, a
; Start-menu entry for every account, an uninstaller in Windows's list of programs. /S installs
; and uninstalls without a question. Built by packaging/windows/Package.cmake, which defines
; VERSION (the file version), OUTFILE, ICON, SIZE_KB (what the files take, in KiB), and
; INSTALL_FILES and REMOVE_FILES: the files to install, one by one in a fixed order, and their
; removal.
Unicode true
Target amd64-unicode
; The same bytes from the same files: no time of the build's goes in, the files keep theirs.
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brozets"
!define SHORTCUT "$SMPROGRAMS\Brozets.lnk"

Name "Brozets"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Brozets"
BrandingText "Brozets ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductName" "Brozets"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Brozets"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Les développeurs de Brozets, GPL 3 ou suivante"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

; For every account of the machine, in its 64-bit registry.
!macro ForTheMachine
    SetShellVarContext all
    SetRegView 64
!macroend

; The MSI, installed, keeps this value of its own: one package at a time, each removed by its
; own uninstaller.
!define MSI_KEY "Software\Brozets"
!define MSI_VALUE "MenuEntry"

Function .onInit
    !insertmacro ForTheMachine
    ClearErrors
    ReadRegDWORD $0 HKLM "${MSI_KEY}" "${MSI_VALUE}"
    ${IfNot} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "Brozets est déjà installé sur cet ordinateur par son paquet MSI.$\r$\n$\r$\nDésinstallez-le d'abord (Paramètres, Applications), puis relancez cette installation." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro ForTheMachine
FunctionEnd

Section
    !include "${INSTALL_FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut starts in the folder last set: the program's own.
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\brozets.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Brozets"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Les développeurs de Brozets"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brozets.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder the installer did not make keeps what else it holds.
Section "Uninstall"
    Delete "${SHORTCUT}"
    !include "${REMOVE_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
