# The number of data rows of a table: a data row starts with its number and a tab.
function(globe_catalogue_count file out)
  file(READ ${file} text)
  string(REGEX MATCHALL "\n[0-9]+\t" rows "\n${text}")
  list(LENGTH rows count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# globe_embed_catalogue(<root> <generated>): reads the catalogue's data files under the source
# tree <root> and writes <generated>/data/catalogue_counts.h (the counts of animals and
# languages) and <generated>/catalogue_files.cpp (every file's bytes). Only CMake runs: no
# program is built on the build machine, so cross builds work the same. An edited data file
# makes CMake run again.
function(globe_embed_catalogue root generated)
  get_filename_component(root ${root} ABSOLUTE)
  set(catalogue_animals ${root}/assets/animals.tsv)
  set(catalogue_languages ${root}/assets/languages.tsv)
  file(GLOB catalogue_names CONFIGURE_DEPENDS ${root}/assets/animal-names/*.tsv)
  list(SORT catalogue_names)
  set(catalogue_files ${catalogue_animals} ${catalogue_languages} ${catalogue_names})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue_files})

  # The counts: one data row per animal and per language (a row starts with its number).
  globe_catalogue_count(${catalogue_animals} GLOBE_ANIMAL_COUNT)
  globe_catalogue_count(${catalogue_languages} GLOBE_LANGUAGE_COUNT)

  set(embedded_arrays "")
  set(embedded_entries "")
  set(index 0)
  foreach(file IN LISTS catalogue_files)
    file(RELATIVE_PATH shown ${root} ${file})
    file(READ ${file} bytes HEX)
    string(LENGTH "${bytes}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND embedded_arrays "const unsigned char kFile${index}[] = {\n${bytes}0x00};\n")
    string(APPEND embedded_entries "        {\"${shown}\", std::string_view(reinterpret_cast<const char*>(kFile${index}), ${size})},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${generated}/data/catalogue_counts.h CONTENT
  "// Made by src/data/catalogue.cmake from the catalogue's data files: do not edit.
  #pragma once

  namespace data {

  // The number of rows of assets/animals.tsv and of assets/languages.tsv.
  inline constexpr int kAnimalCount = ${GLOBE_ANIMAL_COUNT};
  inline constexpr int kLocaleCount = ${GLOBE_LANGUAGE_COUNT};

  }  // namespace data
  ")
  file(CONFIGURE OUTPUT ${generated}/catalogue_files.cpp CONTENT
  "// Made by src/data/catalogue.cmake from the catalogue's data files: do not edit.
  #include \"data/catalogue.h\"

  namespace data {
  namespace {

  ${embedded_arrays}
  }  // namespace

  std::span<const CatalogueFile> builtInCatalogueFiles() {
      // Made on first use, so that it is ready for the callers' own static tables.
      static const CatalogueFile files[] = {
  ${embedded_entries}    };
      return files;
  }

  }  // namespace data
  ")
endfunction()
