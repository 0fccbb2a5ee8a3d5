; The Windows installer of TOVANE - Zuvuruv: the programs' folder
; (scripts/windows-build.sh) into Program Files, a Start-menu entry with the
; program's icon, and an uninstaller registered with Windows. The updater is
; installed beside the program but has no menu entry. Uninstalling removes
; exactly the files installed; the user's settings (%APPDATA%\TOVANE) stay.
;
; makensis -DVERSION=2.88.0 -DBINDIR=<folder> -DFILES=<files.nsh>
;          -DUNFILES=<unfiles.nsh> -DOUTFILE=<setup.exe> Zuvuruv.nsi
; FILES and UNFILES are written by scripts/windows-build.sh: one File (and
; one Delete) line for each file of the folder.

Unicode true
; Wine here, and every current Windows, runs 64-bit installers.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "TOVANE - Zuvuruv"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TOVANE-Zuvuruv"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\TOVANE\Zuvuruv"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${BINDIR}/Zuvuruv.ico"
!define MUI_UNICON "${BINDIR}/Zuvuruv.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Zuvuruv.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Thai"

Function .onInit
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Zuvuruv"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "$SMPROGRAMS\TOVANE"
    CreateShortcut "$SMPROGRAMS\TOVANE\Zuvuruv.lnk" "$INSTDIR\Zuvuruv.exe" "" "$INSTDIR\Zuvuruv.ico" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "TOVANE"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zuvuruv.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\TOVANE\Zuvuruv.lnk"
    RMDir "$SMPROGRAMS\TOVANE"
    ; The installed files by name, then their folders if empty: a folder
    ; the user chose keeps whatever else is in it.
    !include "${UNFILES}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
