// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: English, German, French and Dutch.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// English (locale 0).
const NameRow kEnglishNames = nameRow(
    "Camel",                          //   0 Camel
    "Chameleon",                      //   1 Chameleon
    "Condor",                         //   2 Condor
    "Fox",                            //   3 Fox
    "Lizard",                         //   4 Lizard
    "Hyrax",                          //   5 Hyrax
    "Iguana",                         //   6 Iguana
    "King snake",                     //   7 King snake
    "Llama",                          //   8 Lama (the key; the English word is "llama")
    "Oryx",                           //   9 Oryx
    "Scorpion",                       //  10 Scorpion
    "Spider",                         //  11 Spider
    "Turtle",                         //  12 Turtle
    "Vulture",                        //  13 Vulture
    "Wild ass",                       //  14 Wild ass
    "Starfish",                       //  15 Starfish
    "Seal",                           //  16 Seal
    "Walrus",                         //  17 Walrus
    "Sea urchin",                     //  18 Sea urchin
    "Crab",                           //  19 Crab
    "Oyster",                         //  20 Oyster
    "Sea anemone",                    //  21 Sea anemone
    "Jellyfish",                      //  22 Jellyfish
    "Dolphin",                        //  23 Dolphin
    "Octopus",                        //  24 Octopus
    "Coral",                          //  25 Coral
    "Orca",                           //  26 Orca
    "Shark",                          //  27 Shark
    "Sea Turtle",                     //  28 Sea Turtle
    "Seahorse",                       //  29 Seahorse
    "Tropical fish",                  //  30 Tropical fish
    "Penguin",                        //  31 Penguin
    "Bee",                            //  32 Bee
    "Cat",                            //  33 Cat
    "Chicken",                        //  34 Chicken
    "Cow",                            //  35 Cow
    "Dog",                            //  36 Dog
    "Donkey",                         //  37 Donkey
    "Duck",                           //  38 Duck
    "Geese",                          //  39 Geese
    "Goat",                           //  40 Goat
    "Horse",                          //  41 Horse
    "Rabbit",                         //  42 Rabbit
    "Rooster",                        //  43 Rooster
    "Sheep",                          //  44 Sheep
    "Turkey",                         //  45 Turkey
    "Pig",                            //  46 Pig
    "Porcupine",                      //  47 Porcupine
    "Owl",                            //  48 Owl
    "Eagle",                          //  49 Eagle
    "Sunbird",                        //  50 Sunbird
    "Badger",                         //  51 Badger
    "Crow",                           //  52 Crow
    "Deer",                           //  53 Deer
    "Mouse",                          //  54 Mouse
    "Squirrel",                       //  55 Squirrel
    "Hedgehog",                       //  56 Hedgehog
    "Wolf",                           //  57 Wolf
    "Bear",                           //  58 Bear
    "Mole",                           //  59 Mole
    "Woodpecker",                     //  60 Woodpecker
    "Beaver",                         //  61 Beaver
    "Frog",                           //  62 Frog
    "Ant",                            //  63 Ant
    "Anaconda",                       //  64 Anaconda
    "Cardinal",                       //  65 Cardinal
    "Chimpanzee",                     //  66 Chimpanzee
    "Cougar",                         //  67 Cougar
    "Crocodile",                      //  68 Crocodile
    "Elephant",                       //  69 Elephant
    "Toucan",                         //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Hawk",                           //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Monkey",                         //  75 Monkey
    "Parrot",                         //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Tree frog",                      //  79 Tree frog
    "Antelope",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Baboon",                         //  82 Baboon
    "Cheetah",                        //  83 Cheetah
    "Coyote",                         //  84 Coyote
    "Giraffe",                        //  85 Giraffe
    "Hippo",                          //  86 Hippo
    "Hyena",                          //  87 Hyena
    "Kangaroo",                       //  88 Kangaroo
    "Mongoose",                       //  89 Mongoose
    "Peacock",                        //  90 Peacock
    "Pelican",                        //  91 Pelican
    "Rhino",                          //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Lion",                           //  94 Lion
    "Butterfly",                      //  95 Butterfly
    "Polar bear",                     //  96 Polar bear
    "Panda",                          //  97 Panda
    "Fly",                            //  98 Fly
    "Ostrich",                        //  99 Ostrich
    "Elephant");                      // 100 Elephant

// German (locale 1).
const NameRow kGermanNames = nameRow(
    "Kamel",                          //   0 Camel
    "Chamäleon",                      //   1 Chameleon
    "Kondor",                         //   2 Condor
    "Fuchs",                          //   3 Fox
    "Eidechse",                       //   4 Lizard
    "Klippschliefer",                 //   5 Hyrax
    "Leguan",                         //   6 Iguana
    "Königsnatter",                   //   7 King snake
    "Lama",                           //   8 Lama
    "Oryx",                           //   9 Oryx
    "Skorpion",                       //  10 Scorpion
    "Spinne",                         //  11 Spider
    "Schildkröte",                    //  12 Turtle
    "Geier",                          //  13 Vulture
    "Wildesel",                       //  14 Wild ass
    "Seestern",                       //  15 Starfish
    "Robbe",                          //  16 Seal
    "Walross",                        //  17 Walrus
    "Seeigel",                        //  18 Sea urchin
    "Krabbe",                         //  19 Crab
    "Auster",                         //  20 Oyster
    "Seeanemone",                     //  21 Sea anemone
    "Qualle",                         //  22 Jellyfish
    "Delfin",                         //  23 Dolphin
    "Krake",                          //  24 Octopus
    "Koralle",                        //  25 Coral
    "Orca",                           //  26 Orca
    "Hai",                            //  27 Shark
    "Meeresschildkröte",              //  28 Sea Turtle
    "Seepferdchen",                   //  29 Seahorse
    "Tropenfisch",                    //  30 Tropical fish
    "Pinguin",                        //  31 Penguin
    "Biene",                          //  32 Bee
    "Katze",                          //  33 Cat
    "Huhn",                           //  34 Chicken
    "Kuh",                            //  35 Cow
    "Hund",                           //  36 Dog
    "Esel",                           //  37 Donkey
    "Ente",                           //  38 Duck
    "Gänse",                          //  39 Geese
    "Ziege",                          //  40 Goat
    "Pferd",                          //  41 Horse
    "Kaninchen",                      //  42 Rabbit
    "Hahn",                           //  43 Rooster
    "Schaf",                          //  44 Sheep
    "Truthahn",                       //  45 Turkey
    "Schwein",                        //  46 Pig
    "Stachelschwein",                 //  47 Porcupine
    "Eule",                           //  48 Owl
    "Adler",                          //  49 Eagle
    "Nektarvogel",                    //  50 Sunbird
    "Dachs",                          //  51 Badger
    "Krähe",                          //  52 Crow
    "Hirsch",                         //  53 Deer
    "Maus",                           //  54 Mouse
    "Eichhörnchen",                   //  55 Squirrel
    "Igel",                           //  56 Hedgehog
    "Wolf",                           //  57 Wolf
    "Bär",                            //  58 Bear
    "Maulwurf",                       //  59 Mole
    "Specht",                         //  60 Woodpecker
    "Biber",                          //  61 Beaver
    "Frosch",                         //  62 Frog
    "Ameise",                         //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinal",                       //  65 Cardinal
    "Schimpanse",                     //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Krokodil",                       //  68 Crocodile
    "Elefant",                        //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Habicht",                        //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Affe",                           //  75 Monkey
    "Papagei",                        //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Laubfrosch",                     //  79 Tree frog
    "Antilope",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Pavian",                         //  82 Baboon
    "Gepard",                         //  83 Cheetah
    "Kojote",                         //  84 Coyote
    "Giraffe",                        //  85 Giraffe
    "Nilpferd",                       //  86 Hippo
    "Hyäne",                          //  87 Hyena
    "Känguru",                        //  88 Kangaroo
    "Mungo",                          //  89 Mongoose
    "Pfau",                           //  90 Peacock
    "Pelikan",                        //  91 Pelican
    "Nashorn",                        //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Löwe",                           //  94 Lion
    "Schmetterling",                  //  95 Butterfly
    "Eisbär",                         //  96 Polar bear
    "Panda",                          //  97 Panda
    "Fliege",                         //  98 Fly
    "Strauß",                         //  99 Ostrich
    "Elefant");                       // 100 Elephant

// French (locale 2).
const NameRow kFrenchNames = nameRow(
    "chameau",                        //   0 Camel
    "caméléon",                       //   1 Chameleon
    "condor",                         //   2 Condor
    "renard",                         //   3 Fox
    "lézard",                         //   4 Lizard
    "daman",                          //   5 Hyrax
    "iguane",                         //   6 Iguana
    "serpent-roi",                    //   7 King snake
    "lama",                           //   8 Lama
    "oryx",                           //   9 Oryx
    "scorpion",                       //  10 Scorpion
    "araignée",                       //  11 Spider
    "tortue",                         //  12 Turtle
    "vautour",                        //  13 Vulture
    "âne sauvage",                    //  14 Wild ass
    "étoile de mer",                  //  15 Starfish
    "phoque",                         //  16 Seal
    "morse",                          //  17 Walrus
    "oursin",                         //  18 Sea urchin
    "crabe",                          //  19 Crab
    "huître",                         //  20 Oyster
    "anémone de mer",                 //  21 Sea anemone
    "méduse",                         //  22 Jellyfish
    "dauphin",                        //  23 Dolphin
    "pieuvre",                        //  24 Octopus
    "corail",                         //  25 Coral
    "orque",                          //  26 Orca
    "requin",                         //  27 Shark
    "tortue de mer",                  //  28 Sea Turtle
    "hippocampe",                     //  29 Seahorse
    "poisson tropical",               //  30 Tropical fish
    "manchot",                        //  31 Penguin
    "abeille",                        //  32 Bee
    "chat",                           //  33 Cat
    "poule",                          //  34 Chicken
    "vache",                          //  35 Cow
    "chien",                          //  36 Dog
    "âne",                            //  37 Donkey
    "canard",                         //  38 Duck
    "oies",                           //  39 Geese
    "chèvre",                         //  40 Goat
    "cheval",                         //  41 Horse
    "lapin",                          //  42 Rabbit
    "coq",                            //  43 Rooster
    "mouton",                         //  44 Sheep
    "dinde",                          //  45 Turkey
    "cochon",                         //  46 Pig
    "porc-épic",                      //  47 Porcupine
    "hibou",                          //  48 Owl
    "aigle",                          //  49 Eagle
    "souimanga",                      //  50 Sunbird
    "blaireau",                       //  51 Badger
    "corbeau",                        //  52 Crow
    "cerf",                           //  53 Deer
    "souris",                         //  54 Mouse
    "écureuil",                       //  55 Squirrel
    "hérisson",                       //  56 Hedgehog
    "loup",                           //  57 Wolf
    "ours",                           //  58 Bear
    "taupe",                          //  59 Mole
    "pivert",                         //  60 Woodpecker
    "castor",                         //  61 Beaver
    "grenouille",                     //  62 Frog
    "fourmi",                         //  63 Ant
    "anaconda",                       //  64 Anaconda
    "cardinal",                       //  65 Cardinal
    "chimpanzé",                      //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "crocodile",                      //  68 Crocodile
    "éléphant",                       //  69 Elephant
    "toucan",                         //  70 Toucan
    "gorille",                        //  71 Gorilla
    "épervier",                       //  72 Hawk
    "jaguar",                         //  73 Jaguar
    "léopard",                        //  74 Leopard
    "singe",                          //  75 Monkey
    "perroquet",                      //  76 Parrot
    "tapir",                          //  77 Tapir
    "tigre",                          //  78 Tiger
    "rainette",                       //  79 Tree frog
    "antilope",                       //  80 Antelope
    "gnou",                           //  81 Gnu
    "babouin",                        //  82 Baboon
    "guépard",                        //  83 Cheetah
    "coyote",                         //  84 Coyote
    "girafe",                         //  85 Giraffe
    "hippopotame",                    //  86 Hippo
    "hyène",                          //  87 Hyena
    "kangourou",                      //  88 Kangaroo
    "mangouste",                      //  89 Mongoose
    "paon",                           //  90 Peacock
    "pélican",                        //  91 Pelican
    "rhinocéros",                     //  92 Rhino
    "zèbre",                          //  93 Zebra
    "lion",                           //  94 Lion
    "papillon",                       //  95 Butterfly
    "ours polaire",                   //  96 Polar bear
    "panda",                          //  97 Panda
    "mouche",                         //  98 Fly
    "autruche",                       //  99 Ostrich
    "éléphant");                      // 100 Elephant

// Dutch (locale 12).
const NameRow kDutchNames = nameRow(
    "Kameel",                         //   0 Camel
    "Kameleon",                       //   1 Chameleon
    "Condor",                         //   2 Condor
    "Vos",                            //   3 Fox
    "Hagedis",                        //   4 Lizard
    "Klipdas",                        //   5 Hyrax
    "Leguaan",                        //   6 Iguana
    "Koningsslang",                   //   7 King snake
    "Lama",                           //   8 Lama
    "Oryx",                           //   9 Oryx
    "Schorpioen",                     //  10 Scorpion
    "Spin",                           //  11 Spider
    "Schildpad",                      //  12 Turtle
    "Gier",                           //  13 Vulture
    "Wilde ezel",                     //  14 Wild ass
    "Zeester",                        //  15 Starfish
    "Zeehond",                        //  16 Seal
    "Walrus",                         //  17 Walrus
    "Zee-egel",                       //  18 Sea urchin
    "Krab",                           //  19 Crab
    "Oester",                         //  20 Oyster
    "Zeeanemoon",                     //  21 Sea anemone
    "Kwal",                           //  22 Jellyfish
    "Dolfijn",                        //  23 Dolphin
    "Octopus",                        //  24 Octopus
    "Koraal",                         //  25 Coral
    "Orka",                           //  26 Orca
    "Haai",                           //  27 Shark
    "Zeeschildpad",                   //  28 Sea Turtle
    "Zeepaardje",                     //  29 Seahorse
    "Tropische vis",                  //  30 Tropical fish
    "Pinguïn",                        //  31 Penguin
    "Bij",                            //  32 Bee
    "Kat",                            //  33 Cat
    "Kip",                            //  34 Chicken
    "Koe",                            //  35 Cow
    "Hond",                           //  36 Dog
    "Ezel",                           //  37 Donkey
    "Eend",                           //  38 Duck
    "Ganzen",                         //  39 Geese
    "Geit",                           //  40 Goat
    "Paard",                          //  41 Horse
    "Konijn",                         //  42 Rabbit
    "Haan",                           //  43 Rooster
    "Schaap",                         //  44 Sheep
    "Kalkoen",                        //  45 Turkey
    "Varken",                         //  46 Pig
    "Stekelvarken",                   //  47 Porcupine
    "Uil",                            //  48 Owl
    "Adelaar",                        //  49 Eagle
    "Honingzuiger",                   //  50 Sunbird
    "Das",                            //  51 Badger
    "Kraai",                          //  52 Crow
    "Hert",                           //  53 Deer
    "Muis",                           //  54 Mouse
    "Eekhoorn",                       //  55 Squirrel
    "Egel",                           //  56 Hedgehog
    "Wolf",                           //  57 Wolf
    "Beer",                           //  58 Bear
    "Mol",                            //  59 Mole
    "Specht",                         //  60 Woodpecker
    "Bever",                          //  61 Beaver
    "Kikker",                         //  62 Frog
    "Mier",                           //  63 Ant
    "Anaconda",                       //  64 Anaconda
    "Kardinaal",                      //  65 Cardinal
    "Chimpansee",                     //  66 Chimpanzee
    "Poema",                          //  67 Cougar
    "Krokodil",                       //  68 Crocodile
    "Olifant",                        //  69 Elephant
    "Toekan",                         //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Havik",                          //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Luipaard",                       //  74 Leopard
    "Aap",                            //  75 Monkey
    "Papegaai",                       //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tijger",                         //  78 Tiger
    "Boomkikker",                     //  79 Tree frog
    "Antilope",                       //  80 Antelope
    "Gnoe",                           //  81 Gnu
    "Baviaan",                        //  82 Baboon
    "Jachtluipaard",                  //  83 Cheetah
    "Coyote",                         //  84 Coyote
    "Giraf",                          //  85 Giraffe
    "Nijlpaard",                      //  86 Hippo
    "Hyena",                          //  87 Hyena
    "Kangoeroe",                      //  88 Kangaroo
    "Mangoest",                       //  89 Mongoose
    "Pauw",                           //  90 Peacock
    "Pelikaan",                       //  91 Pelican
    "Neushoorn",                      //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Leeuw",                          //  94 Lion
    "Vlinder",                        //  95 Butterfly
    "IJsbeer",                        //  96 Polar bear
    "Panda",                          //  97 Panda
    "Vlieg",                          //  98 Fly
    "Struisvogel",                    //  99 Ostrich
    "Olifant");                       // 100 Elephant

// clang-format on

}  // namespace data::rows
