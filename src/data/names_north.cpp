// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Swedish, Danish and Finnish.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Swedish (locale 25).
const NameRow kSwedishNames = nameRow(
    "Kamel",                          //   0 Camel
    "Kameleont",                      //   1 Chameleon
    "Kondor",                         //   2 Condor
    "Räv",                            //   3 Fox
    "Ödla",                           //   4 Lizard
    "Klippgrävling",                  //   5 Hyrax
    "Leguan",                         //   6 Iguana
    "Kungssnok",                      //   7 King snake
    "Lama",                           //   8 Lama
    "Oryx",                           //   9 Oryx
    "Skorpion",                       //  10 Scorpion
    "Spindel",                        //  11 Spider
    "Sköldpadda",                     //  12 Turtle
    "Gam",                            //  13 Vulture
    "Vildåsna",                       //  14 Wild ass
    "Sjöstjärna",                     //  15 Starfish
    "Säl",                            //  16 Seal
    "Valross",                        //  17 Walrus
    "Sjöborre",                       //  18 Sea urchin
    "Krabba",                         //  19 Crab
    "Ostron",                         //  20 Oyster
    "Havsanemon",                     //  21 Sea anemone
    "Manet",                          //  22 Jellyfish
    "Delfin",                         //  23 Dolphin
    "Bläckfisk",                      //  24 Octopus
    "Korall",                         //  25 Coral
    "Späckhuggare",                   //  26 Orca
    "Haj",                            //  27 Shark
    "Havssköldpadda",                 //  28 Sea Turtle
    "Sjöhäst",                        //  29 Seahorse
    "Tropisk fisk",                   //  30 Tropical fish
    "Pingvin",                        //  31 Penguin
    "Bi",                             //  32 Bee
    "Katt",                           //  33 Cat
    "Höna",                           //  34 Chicken
    "Ko",                             //  35 Cow
    "Hund",                           //  36 Dog
    "Åsna",                           //  37 Donkey
    "Anka",                           //  38 Duck
    "Gäss",                           //  39 Geese
    "Get",                            //  40 Goat
    "Häst",                           //  41 Horse
    "Kanin",                          //  42 Rabbit
    "Tupp",                           //  43 Rooster
    "Får",                            //  44 Sheep
    "Kalkon",                         //  45 Turkey
    "Gris",                           //  46 Pig
    "Piggsvin",                       //  47 Porcupine
    "Uggla",                          //  48 Owl
    "Örn",                            //  49 Eagle
    "Solfågel",                       //  50 Sunbird
    "Grävling",                       //  51 Badger
    "Kråka",                          //  52 Crow
    "Hjort",                          //  53 Deer
    "Mus",                            //  54 Mouse
    "Ekorre",                         //  55 Squirrel
    "Igelkott",                       //  56 Hedgehog
    "Varg",                           //  57 Wolf
    "Björn",                          //  58 Bear
    "Mullvad",                        //  59 Mole
    "Hackspett",                      //  60 Woodpecker
    "Bäver",                          //  61 Beaver
    "Groda",                          //  62 Frog
    "Myra",                           //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinal",                       //  65 Cardinal
    "Schimpans",                      //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Krokodil",                       //  68 Crocodile
    "Elefant",                        //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Hök",                            //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Apa",                            //  75 Monkey
    "Papegoja",                       //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Lövgroda",                       //  79 Tree frog
    "Antilop",                        //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Babian",                         //  82 Baboon
    "Gepard",                         //  83 Cheetah
    "Prärievarg",                     //  84 Coyote
    "Giraff",                         //  85 Giraffe
    "Flodhäst",                       //  86 Hippo
    "Hyena",                          //  87 Hyena
    "Känguru",                        //  88 Kangaroo
    "Mangust",                        //  89 Mongoose
    "Påfågel",                        //  90 Peacock
    "Pelikan",                        //  91 Pelican
    "Noshörning",                     //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Lejon",                          //  94 Lion
    "Fjäril",                         //  95 Butterfly
    "Isbjörn",                        //  96 Polar bear
    "Panda",                          //  97 Panda
    "Fluga",                          //  98 Fly
    "Struts",                         //  99 Ostrich
    "Elefant");                       // 100 Elephant

// Danish (locale 26).
const NameRow kDanishNames = nameRow(
    "Kamel",                          //   0 Camel
    "Kamæleon",                       //   1 Chameleon
    "Kondor",                         //   2 Condor
    "Ræv",                            //   3 Fox
    "Firben",                         //   4 Lizard
    "Klippegrævling",                 //   5 Hyrax
    "Leguan",                         //   6 Iguana
    "Kongesnog",                      //   7 King snake
    "Lama",                           //   8 Lama
    "Oryx",                           //   9 Oryx
    "Skorpion",                       //  10 Scorpion
    "Edderkop",                       //  11 Spider
    "Skildpadde",                     //  12 Turtle
    "Grib",                           //  13 Vulture
    "Vildæsel",                       //  14 Wild ass
    "Søstjerne",                      //  15 Starfish
    "Sæl",                            //  16 Seal
    "Hvalros",                        //  17 Walrus
    "Søpindsvin",                     //  18 Sea urchin
    "Krabbe",                         //  19 Crab
    "Østers",                         //  20 Oyster
    "Søanemone",                      //  21 Sea anemone
    "Vandmand",                       //  22 Jellyfish
    "Delfin",                         //  23 Dolphin
    "Blæksprutte",                    //  24 Octopus
    "Koral",                          //  25 Coral
    "Spækhugger",                     //  26 Orca
    "Haj",                            //  27 Shark
    "Havskildpadde",                  //  28 Sea Turtle
    "Søhest",                         //  29 Seahorse
    "Tropisk fisk",                   //  30 Tropical fish
    "Pingvin",                        //  31 Penguin
    "Bi",                             //  32 Bee
    "Kat",                            //  33 Cat
    "Høne",                           //  34 Chicken
    "Ko",                             //  35 Cow
    "Hund",                           //  36 Dog
    "Æsel",                           //  37 Donkey
    "And",                            //  38 Duck
    "Gæs",                            //  39 Geese
    "Ged",                            //  40 Goat
    "Hest",                           //  41 Horse
    "Kanin",                          //  42 Rabbit
    "Hane",                           //  43 Rooster
    "Får",                            //  44 Sheep
    "Kalkun",                         //  45 Turkey
    "Gris",                           //  46 Pig
    "Hulepindsvin",                   //  47 Porcupine
    "Ugle",                           //  48 Owl
    "Ørn",                            //  49 Eagle
    "Solfugl",                        //  50 Sunbird
    "Grævling",                       //  51 Badger
    "Krage",                          //  52 Crow
    "Hjort",                          //  53 Deer
    "Mus",                            //  54 Mouse
    "Egern",                          //  55 Squirrel
    "Pindsvin",                       //  56 Hedgehog
    "Ulv",                            //  57 Wolf
    "Bjørn",                          //  58 Bear
    "Muldvarp",                       //  59 Mole
    "Spætte",                         //  60 Woodpecker
    "Bæver",                          //  61 Beaver
    "Frø",                            //  62 Frog
    "Myre",                           //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinal",                       //  65 Cardinal
    "Chimpanse",                      //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Krokodille",                     //  68 Crocodile
    "Elefant",                        //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Høg",                            //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Abe",                            //  75 Monkey
    "Papegøje",                       //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Løvfrø",                         //  79 Tree frog
    "Antilope",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Bavian",                         //  82 Baboon
    "Gepard",                         //  83 Cheetah
    "Prærieulv",                      //  84 Coyote
    "Giraf",                          //  85 Giraffe
    "Flodhest",                       //  86 Hippo
    "Hyæne",                          //  87 Hyena
    "Kænguru",                        //  88 Kangaroo
    "Mangust",                        //  89 Mongoose
    "Påfugl",                         //  90 Peacock
    "Pelikan",                        //  91 Pelican
    "Næsehorn",                       //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Løve",                           //  94 Lion
    "Sommerfugl",                     //  95 Butterfly
    "Isbjørn",                        //  96 Polar bear
    "Panda",                          //  97 Panda
    "Flue",                           //  98 Fly
    "Struds",                         //  99 Ostrich
    "Elefant");                       // 100 Elephant

// Finnish (locale 28).
const NameRow kFinnishNames = nameRow(
    "kameli",                         //   0 Camel
    "kameleontti",                    //   1 Chameleon
    "kondori",                        //   2 Condor
    "kettu",                          //   3 Fox
    "lisko",                          //   4 Lizard
    "tamaani",                        //   5 Hyrax
    "leguaani",                       //   6 Iguana
    "kuningaskäärme",                 //   7 King snake
    "laama",                          //   8 Lama
    "keihäsantilooppi",               //   9 Oryx
    "skorpioni",                      //  10 Scorpion
    "hämähäkki",                      //  11 Spider
    "kilpikonna",                     //  12 Turtle
    "korppikotka",                    //  13 Vulture
    "villiaasi",                      //  14 Wild ass
    "meritähti",                      //  15 Starfish
    "hylje",                          //  16 Seal
    "mursu",                          //  17 Walrus
    "merisiili",                      //  18 Sea urchin
    "rapu",                           //  19 Crab
    "osteri",                         //  20 Oyster
    "merivuokko",                     //  21 Sea anemone
    "meduusa",                        //  22 Jellyfish
    "delfiini",                       //  23 Dolphin
    "mustekala",                      //  24 Octopus
    "koralli",                        //  25 Coral
    "miekkavalas",                    //  26 Orca
    "hai",                            //  27 Shark
    "merikilpikonna",                 //  28 Sea Turtle
    "merihevonen",                    //  29 Seahorse
    "trooppinen kala",                //  30 Tropical fish
    "pingviini",                      //  31 Penguin
    "mehiläinen",                     //  32 Bee
    "kissa",                          //  33 Cat
    "kana",                           //  34 Chicken
    "lehmä",                          //  35 Cow
    "koira",                          //  36 Dog
    "aasi",                           //  37 Donkey
    "ankka",                          //  38 Duck
    "hanhet",                         //  39 Geese
    "vuohi",                          //  40 Goat
    "hevonen",                        //  41 Horse
    "kani",                           //  42 Rabbit
    "kukko",                          //  43 Rooster
    "lammas",                         //  44 Sheep
    "kalkkuna",                       //  45 Turkey
    "sika",                           //  46 Pig
    "piikkisika",                     //  47 Porcupine
    "pöllö",                          //  48 Owl
    "kotka",                          //  49 Eagle
    "medestäjä",                      //  50 Sunbird
    "mäyrä",                          //  51 Badger
    "varis",                          //  52 Crow
    "peura",                          //  53 Deer
    "hiiri",                          //  54 Mouse
    "orava",                          //  55 Squirrel
    "siili",                          //  56 Hedgehog
    "susi",                           //  57 Wolf
    "karhu",                          //  58 Bear
    "maamyyrä",                       //  59 Mole
    "tikka",                          //  60 Woodpecker
    "majava",                         //  61 Beaver
    "sammakko",                       //  62 Frog
    "muurahainen",                    //  63 Ant
    "anakonda",                       //  64 Anaconda
    "kardinaali",                     //  65 Cardinal
    "simpanssi",                      //  66 Chimpanzee
    "puuma",                          //  67 Cougar
    "krokotiili",                     //  68 Crocodile
    "norsu",                          //  69 Elephant
    "tukaani",                        //  70 Toucan
    "gorilla",                        //  71 Gorilla
    "haukka",                         //  72 Hawk
    "jaguaari",                       //  73 Jaguar
    "leopardi",                       //  74 Leopard
    "apina",                          //  75 Monkey
    "papukaija",                      //  76 Parrot
    "tapiiri",                        //  77 Tapir
    "tiikeri",                        //  78 Tiger
    "lehtisammakko",                  //  79 Tree frog
    "antilooppi",                     //  80 Antelope
    "gnu",                            //  81 Gnu
    "paviaani",                       //  82 Baboon
    "gepardi",                        //  83 Cheetah
    "kojootti",                       //  84 Coyote
    "kirahvi",                        //  85 Giraffe
    "virtahepo",                      //  86 Hippo
    "hyeena",                         //  87 Hyena
    "kenguru",                        //  88 Kangaroo
    "mangusti",                       //  89 Mongoose
    "riikinkukko",                    //  90 Peacock
    "pelikaani",                      //  91 Pelican
    "sarvikuono",                     //  92 Rhino
    "seepra",                         //  93 Zebra
    "leijona",                        //  94 Lion
    "perhonen",                       //  95 Butterfly
    "jääkarhu",                       //  96 Polar bear
    "panda",                          //  97 Panda
    "kärpänen",                       //  98 Fly
    "strutsi",                        //  99 Ostrich
    "norsu");                         // 100 Elephant

// clang-format on

}  // namespace data::rows
