# Readers of other programs' formats.
if(TARGET common_formats)
  suite_add_fuzzer(fuzz_csv SOURCES csv_fuzz.cpp LIBS common_formats)
  suite_add_fuzzer(fuzz_kvtml SOURCES kvtml_fuzz.cpp LIBS common_formats)
  suite_add_fuzzer(fuzz_anki SOURCES anki_fuzz.cpp LIBS common_formats)
endif()
