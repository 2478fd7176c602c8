# Readers of the companion programs.
if(TARGET kimo_logic)
  suite_add_fuzzer(fuzz_cval SOURCES cval_fuzz.cpp LIBS kimo_logic)
endif()
if(TARGET dovan_logic)
  suite_add_fuzzer(fuzz_divide SOURCES divide_fuzz.cpp LIBS dovan_logic)
  suite_add_fuzzer(fuzz_merge SOURCES merge_fuzz.cpp LIBS dovan_logic)
endif()
