#pragma once

// Every fuzz target, in one list: the test suite replays the corpus of each, CMake builds a libFuzzer
// program fuzz_<name> for each, and scripts/fuzz runs them all (both read the names from this file,
// one X(name) per line). A target is the function kestrin::fuzz::<name>::fuzzOne; its corpus is
// fuzz/corpus/<name>/.
// clang-format off
#define KESTRIN_FUZZ_TARGETS(X) \
    X(codec)                     /* Windows-1252 round trip */ \
    X(resolver)                  /* nothing resolves outside the install folder */ \
    X(lines)                     /* line and field readers */ \
    X(keys)                      /* the key search */ \
    X(verselines)                /* a stored line's verse key and shown reference */ \
    X(readers)                   /* whole readers, every module file at once */ \
    X(address)                   /* web-address values */ \
    X(morphsearch)               /* morphological search scan */ \
    X(hebrew)                    /* Hebrew codings, WHM codes */ \
    X(bhslxx)                    /* parallel files, alignment codes */ \
    X(strongentries)             /* Strong-tagged lines, glosses */ \
    X(analyser)                  /* verse analyser word lists */ \
    X(lexicons)                  /* lexicon files, look-ups and added entries */ \
    X(dictionaries)              /* dictionaries, encyclopedias, grammar maps */ \
    X(manuscripts)               /* manuscript lists and the apparatus */ \
    X(wordsearch)                /* the search window's word search */ \
    X(concordance)               /* concordance scans, window and pages */ \
    X(morphology)                /* Greek, Latin and WHM decoders */ \
    X(whm)                       /* the WHM module and window end to end */ \
    X(pages)                     /* generated pages keep their structure */ \
    X(layoutblocks)              /* long runs of lines split into blocks */ \
    X(doubleclick)               /* a double-clicked word and the tool it reaches */ \
    X(reader_reference_lines)    /* the readers, one family each */ \
    X(reader_coded_records)      \
    X(reader_spaced_records)     \
    X(reader_tagged_greek)       \
    X(reader_strong_tagged)      \
    X(reader_per_book)           \
    X(reader_chapter_structured) \
    X(reader_ancient_corpora)    \
    X(reader_hebrew)             \
    X(hebrewpages)               /* Hebrew hover pages, ancient-language and study pages */ \
    X(tamographe)                /* the concordance window's module scans and hit codes */ \
    X(statistics)                /* per-book statistics and their chart */ \
    X(library)                   /* typed web-address values, the tools window's week text */ \
    X(morphwindow)               /* contextual morphology, the morphological search window */ \
    X(windows)                   /* menu commands and windows with typed values or the selection */
// clang-format on
