# The data files the tools make, by name: the calendar index and its
# calendar files, the picture set and the documents. Included by the tools'
# own build (CMakeLists.txt) and by a cross build that copies the files a
# host build made (HostData.cmake).

set(ZUVURUV_CALENDAR_FILES HOROSCOPE.INI Calendar1.TXT Calendar2.TXT Calendar3.TXT)

# Every picture of the set, in its canonical case (see PictureSet.h); the
# generator refuses a list that differs from the set it draws.
set(ZUVURUV_PICTURES)
foreach(n RANGE 1 10)
    list(APPEND ZUVURUV_PICTURES O${n}.bmp)
endforeach()
foreach(n RANGE 1 12)
    list(APPEND ZUVURUV_PICTURES B${n}.bmp N${n}.bmp)
endforeach()
foreach(n RANGE 0 10)
    list(APPEND ZUVURUV_PICTURES OS${n}.bmp)
endforeach()
foreach(n RANGE 0 12)
    list(APPEND ZUVURUV_PICTURES BS${n}.bmp)
endforeach()
list(APPEND ZUVURUV_PICTURES
    C45.bmp C135.bmp C225.bmp C315.bmp
    ground.bmp gold.bmp water.bmp wood.bmp fire.bmp
    ok.bmp no.bmp tick.bmp cross.bmp
    portrait1.bmp portrait2.bmp portrait3.bmp portrait4.bmp
    logo.bmp
    glyph_printer.bmp glyph_history.bmp glyph_ceremony.bmp glyph_tovane.bmp glyph_update.bmp
)
foreach(n RANGE 1 12)
    list(APPEND ZUVURUV_PICTURES virtue_month${n}.bmp virtue_tiande${n}.bmp virtue_yuede${n}.bmp
        glyph_branch${n}.bmp)
endforeach()
foreach(n RANGE 1 10)
    list(APPEND ZUVURUV_PICTURES glyph_stem${n}.bmp)
endforeach()

set(ZUVURUV_DOCUMENTS Auspice_Version.txt Ceremony.txt Tovane_Version.txt)
