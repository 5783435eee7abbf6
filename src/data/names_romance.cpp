// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Spanish, Portuguese, Italian and Romanian.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Spanish (locale 3).
const NameRow kSpanishNames = nameRow(
    "camello",                        //   0 Camel
    "camaleón",                       //   1 Chameleon
    "cóndor",                         //   2 Condor
    "zorro",                          //   3 Fox
    "lagarto",                        //   4 Lizard
    "damán",                          //   5 Hyrax
    "iguana",                         //   6 Iguana
    "serpiente rey",                  //   7 King snake
    "llama",                          //   8 Lama
    "órix",                           //   9 Oryx
    "escorpión",                      //  10 Scorpion
    "araña",                          //  11 Spider
    "tortuga",                        //  12 Turtle
    "buitre",                         //  13 Vulture
    "asno salvaje",                   //  14 Wild ass
    "estrella de mar",                //  15 Starfish
    "foca",                           //  16 Seal
    "morsa",                          //  17 Walrus
    "erizo de mar",                   //  18 Sea urchin
    "cangrejo",                       //  19 Crab
    "ostra",                          //  20 Oyster
    "anémona de mar",                 //  21 Sea anemone
    "medusa",                         //  22 Jellyfish
    "delfín",                         //  23 Dolphin
    "pulpo",                          //  24 Octopus
    "coral",                          //  25 Coral
    "orca",                           //  26 Orca
    "tiburón",                        //  27 Shark
    "tortuga marina",                 //  28 Sea Turtle
    "caballito de mar",               //  29 Seahorse
    "pez tropical",                   //  30 Tropical fish
    "pingüino",                       //  31 Penguin
    "abeja",                          //  32 Bee
    "gato",                           //  33 Cat
    "gallina",                        //  34 Chicken
    "vaca",                           //  35 Cow
    "perro",                          //  36 Dog
    "burro",                          //  37 Donkey
    "pato",                           //  38 Duck
    "gansos",                         //  39 Geese
    "cabra",                          //  40 Goat
    "caballo",                        //  41 Horse
    "conejo",                         //  42 Rabbit
    "gallo",                          //  43 Rooster
    "oveja",                          //  44 Sheep
    "pavo",                           //  45 Turkey
    "cerdo",                          //  46 Pig
    "puercoespín",                    //  47 Porcupine
    "búho",                           //  48 Owl
    "águila",                         //  49 Eagle
    "suimanga",                       //  50 Sunbird
    "tejón",                          //  51 Badger
    "cuervo",                         //  52 Crow
    "ciervo",                         //  53 Deer
    "ratón",                          //  54 Mouse
    "ardilla",                        //  55 Squirrel
    "erizo",                          //  56 Hedgehog
    "lobo",                           //  57 Wolf
    "oso",                            //  58 Bear
    "topo",                           //  59 Mole
    "pájaro carpintero",              //  60 Woodpecker
    "castor",                         //  61 Beaver
    "rana",                           //  62 Frog
    "hormiga",                        //  63 Ant
    "anaconda",                       //  64 Anaconda
    "cardenal",                       //  65 Cardinal
    "chimpancé",                      //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "cocodrilo",                      //  68 Crocodile
    "elefante",                       //  69 Elephant
    "tucán",                          //  70 Toucan
    "gorila",                         //  71 Gorilla
    "gavilán",                        //  72 Hawk
    "jaguar",                         //  73 Jaguar
    "leopardo",                       //  74 Leopard
    "mono",                           //  75 Monkey
    "loro",                           //  76 Parrot
    "tapir",                          //  77 Tapir
    "tigre",                          //  78 Tiger
    "rana arborícola",                //  79 Tree frog
    "antílope",                       //  80 Antelope
    "ñu",                             //  81 Gnu
    "babuino",                        //  82 Baboon
    "guepardo",                       //  83 Cheetah
    "coyote",                         //  84 Coyote
    "jirafa",                         //  85 Giraffe
    "hipopótamo",                     //  86 Hippo
    "hiena",                          //  87 Hyena
    "canguro",                        //  88 Kangaroo
    "mangosta",                       //  89 Mongoose
    "pavo real",                      //  90 Peacock
    "pelícano",                       //  91 Pelican
    "rinoceronte",                    //  92 Rhino
    "cebra",                          //  93 Zebra
    "león",                           //  94 Lion
    "mariposa",                       //  95 Butterfly
    "oso polar",                      //  96 Polar bear
    "panda",                          //  97 Panda
    "mosca",                          //  98 Fly
    "avestruz",                       //  99 Ostrich
    "elefante");                      // 100 Elephant

// Portuguese (locale 4).
const NameRow kPortugueseNames = nameRow(
    "Camelo",                         //   0 Camel
    "Camaleão",                       //   1 Chameleon
    "Condor",                         //   2 Condor
    "Raposa",                         //   3 Fox
    "Lagarto",                        //   4 Lizard
    "Hírax",                          //   5 Hyrax
    "Iguana",                         //   6 Iguana
    "Cobra-rei",                      //   7 King snake
    "Lhama",                          //   8 Lama
    "Órix",                           //   9 Oryx
    "Escorpião",                      //  10 Scorpion
    "Aranha",                         //  11 Spider
    "Tartaruga",                      //  12 Turtle
    "Abutre",                         //  13 Vulture
    "Asno selvagem",                  //  14 Wild ass
    "Estrela-do-mar",                 //  15 Starfish
    "Foca",                           //  16 Seal
    "Morsa",                          //  17 Walrus
    "Ouriço-do-mar",                  //  18 Sea urchin
    "Caranguejo",                     //  19 Crab
    "Ostra",                          //  20 Oyster
    "Anêmona-do-mar",                 //  21 Sea anemone
    "Água-viva",                      //  22 Jellyfish
    "Golfinho",                       //  23 Dolphin
    "Polvo",                          //  24 Octopus
    "Coral",                          //  25 Coral
    "Orca",                           //  26 Orca
    "Tubarão",                        //  27 Shark
    "Tartaruga-marinha",              //  28 Sea Turtle
    "Cavalo-marinho",                 //  29 Seahorse
    "Peixe tropical",                 //  30 Tropical fish
    "Pinguim",                        //  31 Penguin
    "Abelha",                         //  32 Bee
    "Gato",                           //  33 Cat
    "Galinha",                        //  34 Chicken
    "Vaca",                           //  35 Cow
    "Cachorro",                       //  36 Dog
    "Burro",                          //  37 Donkey
    "Pato",                           //  38 Duck
    "Gansos",                         //  39 Geese
    "Cabra",                          //  40 Goat
    "Cavalo",                         //  41 Horse
    "Coelho",                         //  42 Rabbit
    "Galo",                           //  43 Rooster
    "Ovelha",                         //  44 Sheep
    "Peru",                           //  45 Turkey
    "Porco",                          //  46 Pig
    "Porco-espinho",                  //  47 Porcupine
    "Coruja",                         //  48 Owl
    "Águia",                          //  49 Eagle
    "Suimanga",                       //  50 Sunbird
    "Texugo",                         //  51 Badger
    "Corvo",                          //  52 Crow
    "Veado",                          //  53 Deer
    "Rato",                           //  54 Mouse
    "Esquilo",                        //  55 Squirrel
    "Ouriço",                         //  56 Hedgehog
    "Lobo",                           //  57 Wolf
    "Urso",                           //  58 Bear
    "Toupeira",                       //  59 Mole
    "Pica-pau",                       //  60 Woodpecker
    "Castor",                         //  61 Beaver
    "Rã",                             //  62 Frog
    "Formiga",                        //  63 Ant
    "Sucuri",                         //  64 Anaconda
    "Cardeal",                        //  65 Cardinal
    "Chimpanzé",                      //  66 Chimpanzee
    "Onça-parda",                     //  67 Cougar
    "Crocodilo",                      //  68 Crocodile
    "Elefante",                       //  69 Elephant
    "Tucano",                         //  70 Toucan
    "Gorila",                         //  71 Gorilla
    "Gavião",                         //  72 Hawk
    "Onça-pintada",                   //  73 Jaguar
    "Leopardo",                       //  74 Leopard
    "Macaco",                         //  75 Monkey
    "Papagaio",                       //  76 Parrot
    "Anta",                           //  77 Tapir
    "Tigre",                          //  78 Tiger
    "Perereca",                       //  79 Tree frog
    "Antílope",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Babuíno",                        //  82 Baboon
    "Guepardo",                       //  83 Cheetah
    "Coiote",                         //  84 Coyote
    "Girafa",                         //  85 Giraffe
    "Hipopótamo",                     //  86 Hippo
    "Hiena",                          //  87 Hyena
    "Canguru",                        //  88 Kangaroo
    "Mangusto",                       //  89 Mongoose
    "Pavão",                          //  90 Peacock
    "Pelicano",                       //  91 Pelican
    "Rinoceronte",                    //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Leão",                           //  94 Lion
    "Borboleta",                      //  95 Butterfly
    "Urso-polar",                     //  96 Polar bear
    "Panda",                          //  97 Panda
    "Mosca",                          //  98 Fly
    "Avestruz",                       //  99 Ostrich
    "Elefante");                      // 100 Elephant

// Italian (locale 5).
const NameRow kItalianNames = nameRow(
    "Cammello",                       //   0 Camel
    "Camaleonte",                     //   1 Chameleon
    "Condor",                         //   2 Condor
    "Volpe",                          //   3 Fox
    "Lucertola",                      //   4 Lizard
    "Irace",                          //   5 Hyrax
    "Iguana",                         //   6 Iguana
    "Serpente reale",                 //   7 King snake
    "Lama",                           //   8 Lama
    "Orice",                          //   9 Oryx
    "Scorpione",                      //  10 Scorpion
    "Ragno",                          //  11 Spider
    "Tartaruga",                      //  12 Turtle
    "Avvoltoio",                      //  13 Vulture
    "Asino selvatico",                //  14 Wild ass
    "Stella marina",                  //  15 Starfish
    "Foca",                           //  16 Seal
    "Tricheco",                       //  17 Walrus
    "Riccio di mare",                 //  18 Sea urchin
    "Granchio",                       //  19 Crab
    "Ostrica",                        //  20 Oyster
    "Anemone di mare",                //  21 Sea anemone
    "Medusa",                         //  22 Jellyfish
    "Delfino",                        //  23 Dolphin
    "Polpo",                          //  24 Octopus
    "Corallo",                        //  25 Coral
    "Orca",                           //  26 Orca
    "Squalo",                         //  27 Shark
    "Tartaruga marina",               //  28 Sea Turtle
    "Cavalluccio marino",             //  29 Seahorse
    "Pesce tropicale",                //  30 Tropical fish
    "Pinguino",                       //  31 Penguin
    "Ape",                            //  32 Bee
    "Gatto",                          //  33 Cat
    "Gallina",                        //  34 Chicken
    "Mucca",                          //  35 Cow
    "Cane",                           //  36 Dog
    "Asino",                          //  37 Donkey
    "Anatra",                         //  38 Duck
    "Oche",                           //  39 Geese
    "Capra",                          //  40 Goat
    "Cavallo",                        //  41 Horse
    "Coniglio",                       //  42 Rabbit
    "Gallo",                          //  43 Rooster
    "Pecora",                         //  44 Sheep
    "Tacchino",                       //  45 Turkey
    "Maiale",                         //  46 Pig
    "Istrice",                        //  47 Porcupine
    "Gufo",                           //  48 Owl
    "Aquila",                         //  49 Eagle
    "Nettarinia",                     //  50 Sunbird
    "Tasso",                          //  51 Badger
    "Corvo",                          //  52 Crow
    "Cervo",                          //  53 Deer
    "Topo",                           //  54 Mouse
    "Scoiattolo",                     //  55 Squirrel
    "Riccio",                         //  56 Hedgehog
    "Lupo",                           //  57 Wolf
    "Orso",                           //  58 Bear
    "Talpa",                          //  59 Mole
    "Picchio",                        //  60 Woodpecker
    "Castoro",                        //  61 Beaver
    "Rana",                           //  62 Frog
    "Formica",                        //  63 Ant
    "Anaconda",                       //  64 Anaconda
    "Cardinale",                      //  65 Cardinal
    "Scimpanzé",                      //  66 Chimpanzee
    "Puma",                           //  67 Cougar
    "Coccodrillo",                    //  68 Crocodile
    "Elefante",                       //  69 Elephant
    "Tucano",                         //  70 Toucan
    "Gorilla",                        //  71 Gorilla
    "Falco",                          //  72 Hawk
    "Giaguaro",                       //  73 Jaguar
    "Leopardo",                       //  74 Leopard
    "Scimmia",                        //  75 Monkey
    "Pappagallo",                     //  76 Parrot
    "Tapiro",                         //  77 Tapir
    "Tigre",                          //  78 Tiger
    "Raganella",                      //  79 Tree frog
    "Antilope",                       //  80 Antelope
    "Gnu",                            //  81 Gnu
    "Babbuino",                       //  82 Baboon
    "Ghepardo",                       //  83 Cheetah
    "Coyote",                         //  84 Coyote
    "Giraffa",                        //  85 Giraffe
    "Ippopotamo",                     //  86 Hippo
    "Iena",                           //  87 Hyena
    "Canguro",                        //  88 Kangaroo
    "Mangusta",                       //  89 Mongoose
    "Pavone",                         //  90 Peacock
    "Pellicano",                      //  91 Pelican
    "Rinoceronte",                    //  92 Rhino
    "Zebra",                          //  93 Zebra
    "Leone",                          //  94 Lion
    "Farfalla",                       //  95 Butterfly
    "Orso polare",                    //  96 Polar bear
    "Panda",                          //  97 Panda
    "Mosca",                          //  98 Fly
    "Struzzo",                        //  99 Ostrich
    "Elefante");                      // 100 Elephant

// Romanian (locale 20).
const NameRow kRomanianNames = nameRow(
    "cămilă",                         //   0 Camel
    "cameleon",                       //   1 Chameleon
    "condor",                         //   2 Condor
    "vulpe",                          //   3 Fox
    "șopârlă",                        //   4 Lizard
    "daman",                          //   5 Hyrax
    "iguană",                         //   6 Iguana
    "șarpe-rege",                     //   7 King snake
    "lama",                           //   8 Lama
    "orix",                           //   9 Oryx
    "scorpion",                       //  10 Scorpion
    "păianjen",                       //  11 Spider
    "broască țestoasă",               //  12 Turtle
    "vultur",                         //  13 Vulture
    "măgar sălbatic",                 //  14 Wild ass
    "stea de mare",                   //  15 Starfish
    "focă",                           //  16 Seal
    "morsă",                          //  17 Walrus
    "arici de mare",                  //  18 Sea urchin
    "crab",                           //  19 Crab
    "stridie",                        //  20 Oyster
    "anemonă de mare",                //  21 Sea anemone
    "meduză",                         //  22 Jellyfish
    "delfin",                         //  23 Dolphin
    "caracatiță",                     //  24 Octopus
    "coral",                          //  25 Coral
    "orcă",                           //  26 Orca
    "rechin",                         //  27 Shark
    "țestoasă de mare",               //  28 Sea Turtle
    "căluț de mare",                  //  29 Seahorse
    "pește tropical",                 //  30 Tropical fish
    "pinguin",                        //  31 Penguin
    "albină",                         //  32 Bee
    "pisică",                         //  33 Cat
    "găină",                          //  34 Chicken
    "vacă",                           //  35 Cow
    "câine",                          //  36 Dog
    "măgar",                          //  37 Donkey
    "rață",                           //  38 Duck
    "gâște",                          //  39 Geese
    "capră",                          //  40 Goat
    "cal",                            //  41 Horse
    "iepure",                         //  42 Rabbit
    "cocoș",                          //  43 Rooster
    "oaie",                           //  44 Sheep
    "curcan",                         //  45 Turkey
    "porc",                           //  46 Pig
    "porc spinos",                    //  47 Porcupine
    "bufniță",                        //  48 Owl
    "vultur",                         //  49 Eagle
    "pasărea soarelui",               //  50 Sunbird
    "bursuc",                         //  51 Badger
    "cioară",                         //  52 Crow
    "cerb",                           //  53 Deer
    "șoarece",                        //  54 Mouse
    "veveriță",                       //  55 Squirrel
    "arici",                          //  56 Hedgehog
    "lup",                            //  57 Wolf
    "urs",                            //  58 Bear
    "cârtiță",                        //  59 Mole
    "ciocănitoare",                   //  60 Woodpecker
    "castor",                         //  61 Beaver
    "broască",                        //  62 Frog
    "furnică",                        //  63 Ant
    "anaconda",                       //  64 Anaconda
    "cardinal",                       //  65 Cardinal
    "cimpanzeu",                      //  66 Chimpanzee
    "pumă",                           //  67 Cougar
    "crocodil",                       //  68 Crocodile
    "elefant",                        //  69 Elephant
    "tucan",                          //  70 Toucan
    "gorilă",                         //  71 Gorilla
    "uliu",                           //  72 Hawk
    "jaguar",                         //  73 Jaguar
    "leopard",                        //  74 Leopard
    "maimuță",                        //  75 Monkey
    "papagal",                        //  76 Parrot
    "tapir",                          //  77 Tapir
    "tigru",                          //  78 Tiger
    "brotăcel",                       //  79 Tree frog
    "antilopă",                       //  80 Antelope
    "gnu",                            //  81 Gnu
    "babuin",                         //  82 Baboon
    "ghepard",                        //  83 Cheetah
    "coiot",                          //  84 Coyote
    "girafă",                         //  85 Giraffe
    "hipopotam",                      //  86 Hippo
    "hienă",                          //  87 Hyena
    "cangur",                         //  88 Kangaroo
    "mangustă",                       //  89 Mongoose
    "păun",                           //  90 Peacock
    "pelican",                        //  91 Pelican
    "rinocer",                        //  92 Rhino
    "zebră",                          //  93 Zebra
    "leu",                            //  94 Lion
    "fluture",                        //  95 Butterfly
    "urs polar",                      //  96 Polar bear
    "panda",                          //  97 Panda
    "muscă",                          //  98 Fly
    "struț",                          //  99 Ostrich
    "elefant");                       // 100 Elephant

// clang-format on

}  // namespace data::rows
