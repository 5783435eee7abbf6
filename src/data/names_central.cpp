// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Czech, Polish, Slovak, Slovenian and Hungarian.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Czech (locale 9).
const NameRow kCzechNames = nameRow(
    "velbloud",                       //   0 Camel
    "chameleon",                      //   1 Chameleon
    "kondor",                         //   2 Condor
    "liška",                          //   3 Fox
    "ještěrka",                       //   4 Lizard
    "daman",                          //   5 Hyrax
    "leguán",                         //   6 Iguana
    "korálovka",                      //   7 King snake
    "lama",                           //   8 Lama
    "přímorožec",                     //   9 Oryx
    "štír",                           //  10 Scorpion
    "pavouk",                         //  11 Spider
    "želva",                          //  12 Turtle
    "sup",                            //  13 Vulture
    "divoký osel",                    //  14 Wild ass
    "hvězdice",                       //  15 Starfish
    "tuleň",                          //  16 Seal
    "mrož",                           //  17 Walrus
    "ježovka",                        //  18 Sea urchin
    "krab",                           //  19 Crab
    "ústřice",                        //  20 Oyster
    "sasanka",                        //  21 Sea anemone
    "medúza",                         //  22 Jellyfish
    "delfín",                         //  23 Dolphin
    "chobotnice",                     //  24 Octopus
    "korál",                          //  25 Coral
    "kosatka",                        //  26 Orca
    "žralok",                         //  27 Shark
    "mořská želva",                   //  28 Sea Turtle
    "mořský koník",                   //  29 Seahorse
    "tropická ryba",                  //  30 Tropical fish
    "tučňák",                         //  31 Penguin
    "včela",                          //  32 Bee
    "kočka",                          //  33 Cat
    "slepice",                        //  34 Chicken
    "kráva",                          //  35 Cow
    "pes",                            //  36 Dog
    "osel",                           //  37 Donkey
    "kachna",                         //  38 Duck
    "husy",                           //  39 Geese
    "koza",                           //  40 Goat
    "kůň",                            //  41 Horse
    "králík",                         //  42 Rabbit
    "kohout",                         //  43 Rooster
    "ovce",                           //  44 Sheep
    "krocan",                         //  45 Turkey
    "prase",                          //  46 Pig
    "dikobraz",                       //  47 Porcupine
    "sova",                           //  48 Owl
    "orel",                           //  49 Eagle
    "strdimil",                       //  50 Sunbird
    "jezevec",                        //  51 Badger
    "vrána",                          //  52 Crow
    "jelen",                          //  53 Deer
    "myš",                            //  54 Mouse
    "veverka",                        //  55 Squirrel
    "ježek",                          //  56 Hedgehog
    "vlk",                            //  57 Wolf
    "medvěd",                         //  58 Bear
    "krtek",                          //  59 Mole
    "datel",                          //  60 Woodpecker
    "bobr",                           //  61 Beaver
    "žába",                           //  62 Frog
    "mravenec",                       //  63 Ant
    "anakonda",                       //  64 Anaconda
    "kardinál",                       //  65 Cardinal
    "šimpanz",                        //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "krokodýl",                       //  68 Crocodile
    "slon",                           //  69 Elephant
    "tukan",                          //  70 Toucan
    "gorila",                         //  71 Gorilla
    "jestřáb",                        //  72 Hawk
    "jaguár",                         //  73 Jaguar
    "levhart",                        //  74 Leopard
    "opice",                          //  75 Monkey
    "papoušek",                       //  76 Parrot
    "tapír",                          //  77 Tapir
    "tygr",                           //  78 Tiger
    "rosnička",                       //  79 Tree frog
    "antilopa",                       //  80 Antelope
    "pakůň",                          //  81 Gnu
    "pavián",                         //  82 Baboon
    "gepard",                         //  83 Cheetah
    "kojot",                          //  84 Coyote
    "žirafa",                         //  85 Giraffe
    "hroch",                          //  86 Hippo
    "hyena",                          //  87 Hyena
    "klokan",                         //  88 Kangaroo
    "promyka",                        //  89 Mongoose
    "páv",                            //  90 Peacock
    "pelikán",                        //  91 Pelican
    "nosorožec",                      //  92 Rhino
    "zebra",                          //  93 Zebra
    "lev",                            //  94 Lion
    "motýl",                          //  95 Butterfly
    "lední medvěd",                   //  96 Polar bear
    "panda",                          //  97 Panda
    "moucha",                         //  98 Fly
    "pštros",                         //  99 Ostrich
    "slon");                          // 100 Elephant

// Polish (locale 13).
const NameRow kPolishNames = nameRow(
    "wielbłąd",                       //   0 Camel
    "kameleon",                       //   1 Chameleon
    "kondor",                         //   2 Condor
    "lis",                            //   3 Fox
    "jaszczurka",                     //   4 Lizard
    "góralek",                        //   5 Hyrax
    "legwan",                         //   6 Iguana
    "wąż królewski",                  //   7 King snake
    "lama",                           //   8 Lama
    "oryks",                          //   9 Oryx
    "skorpion",                       //  10 Scorpion
    "pająk",                          //  11 Spider
    "żółw",                           //  12 Turtle
    "sęp",                            //  13 Vulture
    "dziki osioł",                    //  14 Wild ass
    "rozgwiazda",                     //  15 Starfish
    "foka",                           //  16 Seal
    "mors",                           //  17 Walrus
    "jeżowiec",                       //  18 Sea urchin
    "krab",                           //  19 Crab
    "ostryga",                        //  20 Oyster
    "ukwiał",                         //  21 Sea anemone
    "meduza",                         //  22 Jellyfish
    "delfin",                         //  23 Dolphin
    "ośmiornica",                     //  24 Octopus
    "koral",                          //  25 Coral
    "orka",                           //  26 Orca
    "rekin",                          //  27 Shark
    "żółw morski",                    //  28 Sea Turtle
    "konik morski",                   //  29 Seahorse
    "ryba tropikalna",                //  30 Tropical fish
    "pingwin",                        //  31 Penguin
    "pszczoła",                       //  32 Bee
    "kot",                            //  33 Cat
    "kura",                           //  34 Chicken
    "krowa",                          //  35 Cow
    "pies",                           //  36 Dog
    "osioł",                          //  37 Donkey
    "kaczka",                         //  38 Duck
    "gęsi",                           //  39 Geese
    "koza",                           //  40 Goat
    "koń",                            //  41 Horse
    "królik",                         //  42 Rabbit
    "kogut",                          //  43 Rooster
    "owca",                           //  44 Sheep
    "indyk",                          //  45 Turkey
    "świnia",                         //  46 Pig
    "jeżozwierz",                     //  47 Porcupine
    "sowa",                           //  48 Owl
    "orzeł",                          //  49 Eagle
    "nektarnik",                      //  50 Sunbird
    "borsuk",                         //  51 Badger
    "wrona",                          //  52 Crow
    "jeleń",                          //  53 Deer
    "mysz",                           //  54 Mouse
    "wiewiórka",                      //  55 Squirrel
    "jeż",                            //  56 Hedgehog
    "wilk",                           //  57 Wolf
    "niedźwiedź",                     //  58 Bear
    "kret",                           //  59 Mole
    "dzięcioł",                       //  60 Woodpecker
    "bóbr",                           //  61 Beaver
    "żaba",                           //  62 Frog
    "mrówka",                         //  63 Ant
    "anakonda",                       //  64 Anaconda
    "kardynał",                       //  65 Cardinal
    "szympans",                       //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "krokodyl",                       //  68 Crocodile
    "słoń",                           //  69 Elephant
    "tukan",                          //  70 Toucan
    "goryl",                          //  71 Gorilla
    "jastrząb",                       //  72 Hawk
    "jaguar",                         //  73 Jaguar
    "lampart",                        //  74 Leopard
    "małpa",                          //  75 Monkey
    "papuga",                         //  76 Parrot
    "tapir",                          //  77 Tapir
    "tygrys",                         //  78 Tiger
    "rzekotka",                       //  79 Tree frog
    "antylopa",                       //  80 Antelope
    "gnu",                            //  81 Gnu
    "pawian",                         //  82 Baboon
    "gepard",                         //  83 Cheetah
    "kojot",                          //  84 Coyote
    "żyrafa",                         //  85 Giraffe
    "hipopotam",                      //  86 Hippo
    "hiena",                          //  87 Hyena
    "kangur",                         //  88 Kangaroo
    "mangusta",                       //  89 Mongoose
    "paw",                            //  90 Peacock
    "pelikan",                        //  91 Pelican
    "nosorożec",                      //  92 Rhino
    "zebra",                          //  93 Zebra
    "lew",                            //  94 Lion
    "motyl",                          //  95 Butterfly
    "niedźwiedź polarny",             //  96 Polar bear
    "panda",                          //  97 Panda
    "mucha",                          //  98 Fly
    "struś",                          //  99 Ostrich
    "słoń");                          // 100 Elephant

// Slovak (locale 21).
const NameRow kSlovakNames = nameRow(
    "Ťava",                           //   0 Camel
    "Chameleón",                      //   1 Chameleon
    "Kondor",                         //   2 Condor
    "Líška",                          //   3 Fox
    "Jašterica",                      //   4 Lizard
    "Daman",                          //   5 Hyrax
    "Leguán",                         //   6 Iguana
    "Korálovka",                      //   7 King snake
    "Lama",                           //   8 Lama
    "Priamorožec",                    //   9 Oryx
    "Škorpión",                       //  10 Scorpion
    "Pavúk",                          //  11 Spider
    "Korytnačka",                     //  12 Turtle
    "Sup",                            //  13 Vulture
    "Somár",                          //  14 Wild ass
    "Hviezdica",                      //  15 Starfish
    "Tuleň",                          //  16 Seal
    "Mrož",                           //  17 Walrus
    "Ježovka",                        //  18 Sea urchin
    "Krab",                           //  19 Crab
    "Ustrica",                        //  20 Oyster
    "Sasanka",                        //  21 Sea anemone
    "Medúza",                         //  22 Jellyfish
    "Delfín",                         //  23 Dolphin
    "Chobotnica",                     //  24 Octopus
    "Koral",                          //  25 Coral
    "Kosatka",                        //  26 Orca
    "Žralok",                         //  27 Shark
    "Morská korytnačka",              //  28 Sea Turtle
    "Morský koník",                   //  29 Seahorse
    "Tropická ryba",                  //  30 Tropical fish
    "Tučniak",                        //  31 Penguin
    "Včela",                          //  32 Bee
    "Mačka",                          //  33 Cat
    "Sliepka",                        //  34 Chicken
    "Krava",                          //  35 Cow
    "Pes",                            //  36 Dog
    "Somár",                          //  37 Donkey
    "Kačica",                         //  38 Duck
    "Husi",                           //  39 Geese
    "Koza",                           //  40 Goat
    "Kôň",                            //  41 Horse
    "Králik",                         //  42 Rabbit
    "Kohút",                          //  43 Rooster
    "Ovca",                           //  44 Sheep
    "Moriak",                         //  45 Turkey
    "Prasa",                          //  46 Pig
    "Dikobraz",                       //  47 Porcupine
    "Sova",                           //  48 Owl
    "Orol",                           //  49 Eagle
    "Nektárovka",                     //  50 Sunbird
    "Jazvec",                         //  51 Badger
    "Vrana",                          //  52 Crow
    "Jeleň",                          //  53 Deer
    "Myš",                            //  54 Mouse
    "Veverica",                       //  55 Squirrel
    "Jež",                            //  56 Hedgehog
    "Vlk",                            //  57 Wolf
    "Medveď",                         //  58 Bear
    "Krt",                            //  59 Mole
    "Ďateľ",                          //  60 Woodpecker
    "Bobor",                          //  61 Beaver
    "Žaba",                           //  62 Frog
    "Mravec",                         //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinál",                       //  65 Cardinal
    "Šimpanz",                        //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Krokodíl",                       //  68 Crocodile
    "Slon",                           //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Gorila",                         //  71 Gorilla
    "Jastrab",                        //  72 Hawk
    "Jaguár",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Opica",                          //  75 Monkey
    "Papagáj",                        //  76 Parrot
    "Tapír",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Rosnička",                       //  79 Tree frog
    "Antilopa",                       //  80 Antelope
    "Pakôň",                          //  81 Gnu
    "Pavián",                         //  82 Baboon
    "Gepard",                         //  83 Cheetah
    "Kojot",                          //  84 Coyote
    "Žirafa",                         //  85 Giraffe
    "Hroch",                          //  86 Hippo
    "Hyena",                          //  87 Hyena
    "Kengura",                        //  88 Kangaroo
    "Mangusta",                       //  89 Mongoose
    "Páv",                            //  90 Peacock
    "Pelikán",                        //  91 Pelican
    "Nosorožec",                      //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Lev",                            //  94 Lion
    "Motýľ",                          //  95 Butterfly
    "Ľadový medveď",                  //  96 Polar bear
    "Panda",                          //  97 Panda
    "Mucha",                          //  98 Fly
    "Pštros",                         //  99 Ostrich
    "Slon");                          // 100 Elephant

// Slovenian (locale 23).
const NameRow kSlovenianNames = nameRow(
    "Velblod",                        //   0 Camel
    "Kameleon",                       //   1 Chameleon
    "Kondor",                         //   2 Condor
    "Lisica",                         //   3 Fox
    "Kuščar",                         //   4 Lizard
    "Pečinar",                        //   5 Hyrax
    "Legvan",                         //   6 Iguana
    "Kraljevska kača",                //   7 King snake
    "Lama",                           //   8 Lama
    "Oriks",                          //   9 Oryx
    "Škorpijon",                      //  10 Scorpion
    "Pajek",                          //  11 Spider
    "Želva",                          //  12 Turtle
    "Jastreb",                        //  13 Vulture
    "Divji osel",                     //  14 Wild ass
    "Morska zvezda",                  //  15 Starfish
    "Tjulenj",                        //  16 Seal
    "Mrož",                           //  17 Walrus
    "Morski ježek",                   //  18 Sea urchin
    "Rakovica",                       //  19 Crab
    "Ostriga",                        //  20 Oyster
    "Morska vetrnica",                //  21 Sea anemone
    "Meduza",                         //  22 Jellyfish
    "Delfin",                         //  23 Dolphin
    "Hobotnica",                      //  24 Octopus
    "Korala",                         //  25 Coral
    "Orka",                           //  26 Orca
    "Morski pes",                     //  27 Shark
    "Morska želva",                   //  28 Sea Turtle
    "Morski konjiček",                //  29 Seahorse
    "Tropska riba",                   //  30 Tropical fish
    "Pingvin",                        //  31 Penguin
    "Čebela",                         //  32 Bee
    "Mačka",                          //  33 Cat
    "Kokoš",                          //  34 Chicken
    "Krava",                          //  35 Cow
    "Pes",                            //  36 Dog
    "Osel",                           //  37 Donkey
    "Raca",                           //  38 Duck
    "Gosi",                           //  39 Geese
    "Koza",                           //  40 Goat
    "Konj",                           //  41 Horse
    "Zajec",                          //  42 Rabbit
    "Petelin",                        //  43 Rooster
    "Ovca",                           //  44 Sheep
    "Puran",                          //  45 Turkey
    "Prašič",                         //  46 Pig
    "Ježevec",                        //  47 Porcupine
    "Sova",                           //  48 Owl
    "Orel",                           //  49 Eagle
    "Medosesec",                      //  50 Sunbird
    "Jazbec",                         //  51 Badger
    "Vrana",                          //  52 Crow
    "Jelen",                          //  53 Deer
    "Miš",                            //  54 Mouse
    "Veverica",                       //  55 Squirrel
    "Jež",                            //  56 Hedgehog
    "Volk",                           //  57 Wolf
    "Medved",                         //  58 Bear
    "Krt",                            //  59 Mole
    "Detel",                          //  60 Woodpecker
    "Bober",                          //  61 Beaver
    "Žaba",                           //  62 Frog
    "Mravlja",                        //  63 Ant
    "Anakonda",                       //  64 Anaconda
    "Kardinal",                       //  65 Cardinal
    "Šimpanz",                        //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Krokodil",                       //  68 Crocodile
    "Slon",                           //  69 Elephant
    "Tukan",                          //  70 Toucan
    "Gorila",                         //  71 Gorilla
    "Kragulj",                        //  72 Hawk
    "Jaguar",                         //  73 Jaguar
    "Leopard",                        //  74 Leopard
    "Opica",                          //  75 Monkey
    "Papiga",                         //  76 Parrot
    "Tapir",                          //  77 Tapir
    "Tiger",                          //  78 Tiger
    "Rega",                           //  79 Tree frog
    "Antilopa",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Pavijan",                        //  82 Baboon
    "Gepard",                         //  83 Cheetah
    "Kojot",                          //  84 Coyote
    "Žirafa",                         //  85 Giraffe
    "Povodni konj",                   //  86 Hippo
    "Hijena",                         //  87 Hyena
    "Kenguru",                        //  88 Kangaroo
    "Mungo",                          //  89 Mongoose
    "Pav",                            //  90 Peacock
    "Pelikan",                        //  91 Pelican
    "Nosorog",                        //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Lev",                            //  94 Lion
    "Metulj",                         //  95 Butterfly
    "Severni medved",                 //  96 Polar bear
    "Panda",                          //  97 Panda
    "Muha",                           //  98 Fly
    "Noj",                            //  99 Ostrich
    "Slon");                          // 100 Elephant

// Hungarian (locale 29).
const NameRow kHungarianNames = nameRow(
    "teve",                           //   0 Camel
    "kaméleon",                       //   1 Chameleon
    "kondor",                         //   2 Condor
    "róka",                           //   3 Fox
    "gyík",                           //   4 Lizard
    "szirtiborz",                     //   5 Hyrax
    "leguán",                         //   6 Iguana
    "királysikló",                    //   7 King snake
    "láma",                           //   8 Lama
    "nyársas antilop",                //   9 Oryx
    "skorpió",                        //  10 Scorpion
    "pók",                            //  11 Spider
    "teknős",                         //  12 Turtle
    "keselyű",                        //  13 Vulture
    "vadszamár",                      //  14 Wild ass
    "tengeri csillag",                //  15 Starfish
    "fóka",                           //  16 Seal
    "rozmár",                         //  17 Walrus
    "tengeri sün",                    //  18 Sea urchin
    "rák",                            //  19 Crab
    "osztriga",                       //  20 Oyster
    "tengeri rózsa",                  //  21 Sea anemone
    "medúza",                         //  22 Jellyfish
    "delfin",                         //  23 Dolphin
    "polip",                          //  24 Octopus
    "korall",                         //  25 Coral
    "kardszárnyú delfin",             //  26 Orca
    "cápa",                           //  27 Shark
    "tengeri teknős",                 //  28 Sea Turtle
    "csikóhal",                       //  29 Seahorse
    "trópusi hal",                    //  30 Tropical fish
    "pingvin",                        //  31 Penguin
    "méh",                            //  32 Bee
    "macska",                         //  33 Cat
    "tyúk",                           //  34 Chicken
    "tehén",                          //  35 Cow
    "kutya",                          //  36 Dog
    "szamár",                         //  37 Donkey
    "kacsa",                          //  38 Duck
    "libák",                          //  39 Geese
    "kecske",                         //  40 Goat
    "ló",                             //  41 Horse
    "nyúl",                           //  42 Rabbit
    "kakas",                          //  43 Rooster
    "birka",                          //  44 Sheep
    "pulyka",                         //  45 Turkey
    "disznó",                         //  46 Pig
    "tarajos sül",                    //  47 Porcupine
    "bagoly",                         //  48 Owl
    "sas",                            //  49 Eagle
    "nektármadár",                    //  50 Sunbird
    "borz",                           //  51 Badger
    "varjú",                          //  52 Crow
    "szarvas",                        //  53 Deer
    "egér",                           //  54 Mouse
    "mókus",                          //  55 Squirrel
    "sün",                            //  56 Hedgehog
    "farkas",                         //  57 Wolf
    "medve",                          //  58 Bear
    "vakond",                         //  59 Mole
    "harkály",                        //  60 Woodpecker
    "hód",                            //  61 Beaver
    "béka",                           //  62 Frog
    "hangya",                         //  63 Ant
    "anakonda",                       //  64 Anaconda
    "kardinálispinty",                //  65 Cardinal
    "csimpánz",                       //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "krokodil",                       //  68 Crocodile
    "elefánt",                        //  69 Elephant
    "tukán",                          //  70 Toucan
    "gorilla",                        //  71 Gorilla
    "héja",                           //  72 Hawk
    "jaguár",                         //  73 Jaguar
    "leopárd",                        //  74 Leopard
    "majom",                          //  75 Monkey
    "papagáj",                        //  76 Parrot
    "tapír",                          //  77 Tapir
    "tigris",                         //  78 Tiger
    "levelibéka",                     //  79 Tree frog
    "antilop",                        //  80 Antelope
    "gnú",                            //  81 Gnu
    "pávián",                         //  82 Baboon
    "gepárd",                         //  83 Cheetah
    "prérifarkas",                    //  84 Coyote
    "zsiráf",                         //  85 Giraffe
    "víziló",                         //  86 Hippo
    "hiéna",                          //  87 Hyena
    "kenguru",                        //  88 Kangaroo
    "mongúz",                         //  89 Mongoose
    "páva",                           //  90 Peacock
    "pelikán",                        //  91 Pelican
    "orrszarvú",                      //  92 Rhino
    "zebra",                          //  93 Zebra
    "oroszlán",                       //  94 Lion
    "pillangó",                       //  95 Butterfly
    "jegesmedve",                     //  96 Polar bear
    "panda",                          //  97 Panda
    "légy",                           //  98 Fly
    "strucc",                         //  99 Ostrich
    "elefánt");                       // 100 Elephant

// clang-format on

}  // namespace data::rows
