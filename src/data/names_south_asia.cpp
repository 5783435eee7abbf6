// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in animal names: Hindi, Vietnamese, Thai and Indonesian.
// One name per line in animal-index order; the comment gives the index and the English key.
// Names are written as a reader reads them; see names_rows.h for the rules a name follows.

#include "data/names_rows.h"

namespace data::rows {

// One name per line keeps the table easy to read and edit.
// clang-format off

// Hindi (locale 16).
const NameRow kHindiNames = nameRow(
    "ऊँट",                             //   0 Camel
    "गिरगिट",                         //   1 Chameleon
    "कोंडोर",                          //   2 Condor
    "लोमड़ी",                          //   3 Fox
    "छिपकली",                         //   4 Lizard
    "हाइरैक्स",                         //   5 Hyrax
    "इगुआना",                          //   6 Iguana
    "राज साँप",                        //   7 King snake
    "लामा",                           //   8 Lama
    "ओरिक्स",                          //   9 Oryx
    "बिच्छू",                           //  10 Scorpion
    "मकड़ी",                           //  11 Spider
    "कछुआ",                            //  12 Turtle
    "गिद्ध",                           //  13 Vulture
    "जंगली गधा",                       //  14 Wild ass
    "तारा मछली",                      //  15 Starfish
    "सील",                            //  16 Seal
    "वालरस",                          //  17 Walrus
    "समुद्री साही",                     //  18 Sea urchin
    "केकड़ा",                           //  19 Crab
    "सीप",                            //  20 Oyster
    "समुद्री एनीमोन",                   //  21 Sea anemone
    "जेलीफ़िश",                         //  22 Jellyfish
    "डॉल्फ़िन",                         //  23 Dolphin
    "ऑक्टोपस",                         //  24 Octopus
    "मूँगा",                            //  25 Coral
    "ओर्का",                           //  26 Orca
    "शार्क",                           //  27 Shark
    "समुद्री कछुआ",                      //  28 Sea Turtle
    "समुद्री घोड़ा",                     //  29 Seahorse
    "उष्णकटिबंधीय मछली",                //  30 Tropical fish
    "पेंगुइन",                           //  31 Penguin
    "मधुमक्खी",                         //  32 Bee
    "बिल्ली",                          //  33 Cat
    "मुर्गी",                           //  34 Chicken
    "गाय",                            //  35 Cow
    "कुत्ता",                           //  36 Dog
    "गधा",                            //  37 Donkey
    "बत्तख",                           //  38 Duck
    "हंस",                             //  39 Geese
    "बकरी",                           //  40 Goat
    "घोड़ा",                           //  41 Horse
    "खरगोश",                          //  42 Rabbit
    "मुर्गा",                           //  43 Rooster
    "भेड़",                             //  44 Sheep
    "पीरू",                            //  45 Turkey
    "सुअर",                            //  46 Pig
    "साही",                           //  47 Porcupine
    "उल्लू",                            //  48 Owl
    "गरुड़",                            //  49 Eagle
    "शकरखोरा",                        //  50 Sunbird
    "बिज्जू",                           //  51 Badger
    "कौआ",                            //  52 Crow
    "हिरण",                           //  53 Deer
    "चूहा",                            //  54 Mouse
    "गिलहरी",                         //  55 Squirrel
    "झाऊ चूहा",                        //  56 Hedgehog
    "भेड़िया",                          //  57 Wolf
    "भालू",                            //  58 Bear
    "छछूंदर",                           //  59 Mole
    "कठफोड़वा",                        //  60 Woodpecker
    "बीवर",                           //  61 Beaver
    "मेंढक",                            //  62 Frog
    "चींटी",                           //  63 Ant
    "एनाकोंडा",                        //  64 Anaconda
    "कार्डिनल",                        //  65 Cardinal
    "चिंपैंजी",                          //  66 Chimpanzee
    "प्यूमा",                           //  67 Cougar
    "मगरमच्छ",                         //  68 Crocodile
    "हाथी",                           //  69 Elephant
    "टूकेन",                            //  70 Toucan
    "गोरिल्ला",                        //  71 Gorilla
    "बाज़",                            //  72 Hawk
    "जगुआर",                           //  73 Jaguar
    "तेंदुआ",                            //  74 Leopard
    "बंदर",                            //  75 Monkey
    "तोता",                           //  76 Parrot
    "टैपिर",                           //  77 Tapir
    "बाघ",                            //  78 Tiger
    "पेड़ मेंढक",                         //  79 Tree frog
    "मृग",                             //  80 Antelope
    "नू",                              //  81 Gnu
    "बबून",                            //  82 Baboon
    "चीता",                           //  83 Cheetah
    "कोयोट",                          //  84 Coyote
    "जिराफ़",                          //  85 Giraffe
    "दरियाई घोड़ा",                    //  86 Hippo
    "लकड़बग्घा",                        //  87 Hyena
    "कंगारू",                           //  88 Kangaroo
    "नेवला",                           //  89 Mongoose
    "मोर",                            //  90 Peacock
    "हवासील",                         //  91 Pelican
    "गैंडा",                            //  92 Rhino
    "ज़ेबरा",                           //  93 Zebra
    "शेर",                             //  94 Lion
    "तितली",                          //  95 Butterfly
    "ध्रुवीय भालू",                      //  96 Polar bear
    "पांडा",                           //  97 Panda
    "मक्खी",                           //  98 Fly
    "शुतुरमुर्ग",                         //  99 Ostrich
    "हाथी");                          // 100 Elephant

// Vietnamese (locale 17).
const NameRow kVietnameseNames = nameRow(
    "Lạc đà",                         //   0 Camel
    "Tắc kè hoa",                     //   1 Chameleon
    "Kền kền khoang",                 //   2 Condor
    "Cáo",                            //   3 Fox
    "Thằn lằn",                       //   4 Lizard
    "Đa man",                         //   5 Hyrax
    "Cự đà",                          //   6 Iguana
    "Rắn vua",                        //   7 King snake
    "Lạc đà không bướu",              //   8 Lama
    "Linh dương sừng kiếm",           //   9 Oryx
    "Bọ cạp",                         //  10 Scorpion
    "Nhện",                           //  11 Spider
    "Rùa",                            //  12 Turtle
    "Kền kền",                        //  13 Vulture
    "Lừa hoang",                      //  14 Wild ass
    "Sao biển",                       //  15 Starfish
    "Hải cẩu",                        //  16 Seal
    "Hải mã",                         //  17 Walrus
    "Nhím biển",                      //  18 Sea urchin
    "Cua",                            //  19 Crab
    "Hàu",                            //  20 Oyster
    "Hải quỳ",                        //  21 Sea anemone
    "Sứa",                            //  22 Jellyfish
    "Cá heo",                         //  23 Dolphin
    "Bạch tuộc",                      //  24 Octopus
    "San hô",                         //  25 Coral
    "Cá voi sát thủ",                 //  26 Orca
    "Cá mập",                         //  27 Shark
    "Rùa biển",                       //  28 Sea Turtle
    "Cá ngựa",                        //  29 Seahorse
    "Cá nhiệt đới",                   //  30 Tropical fish
    "Chim cánh cụt",                  //  31 Penguin
    "Ong",                            //  32 Bee
    "Mèo",                            //  33 Cat
    "Gà",                             //  34 Chicken
    "Bò",                             //  35 Cow
    "Chó",                            //  36 Dog
    "Lừa",                            //  37 Donkey
    "Vịt",                            //  38 Duck
    "Ngỗng",                          //  39 Geese
    "Dê",                             //  40 Goat
    "Ngựa",                           //  41 Horse
    "Thỏ",                            //  42 Rabbit
    "Gà trống",                       //  43 Rooster
    "Cừu",                            //  44 Sheep
    "Gà tây",                         //  45 Turkey
    "Lợn",                            //  46 Pig
    "Nhím",                           //  47 Porcupine
    "Cú",                             //  48 Owl
    "Đại bàng",                       //  49 Eagle
    "Chim hút mật",                   //  50 Sunbird
    "Lửng",                           //  51 Badger
    "Quạ",                            //  52 Crow
    "Hươu",                           //  53 Deer
    "Chuột",                          //  54 Mouse
    "Sóc",                            //  55 Squirrel
    "Nhím gai",                       //  56 Hedgehog
    "Sói",                            //  57 Wolf
    "Gấu",                            //  58 Bear
    "Chuột chũi",                     //  59 Mole
    "Chim gõ kiến",                   //  60 Woodpecker
    "Hải ly",                         //  61 Beaver
    "Ếch",                            //  62 Frog
    "Kiến",                           //  63 Ant
    "Trăn Nam Mỹ",                    //  64 Anaconda
    "Chim hồng y",                    //  65 Cardinal
    "Tinh tinh",                      //  66 Chimpanzee
    "Báo sư tử",                      //  67 Cougar
    "Cá sấu",                         //  68 Crocodile
    "Voi",                            //  69 Elephant
    "Chim toucan",                    //  70 Toucan
    "Khỉ đột",                        //  71 Gorilla
    "Diều hâu",                       //  72 Hawk
    "Báo đốm",                        //  73 Jaguar
    "Báo hoa mai",                    //  74 Leopard
    "Khỉ",                            //  75 Monkey
    "Vẹt",                            //  76 Parrot
    "Heo vòi",                        //  77 Tapir
    "Hổ",                             //  78 Tiger
    "Ếch cây",                        //  79 Tree frog
    "Linh dương",                     //  80 Antelope
    "Linh dương đầu bò",              //  81 Gnu
    "Khỉ đầu chó",                    //  82 Baboon
    "Báo săn",                        //  83 Cheetah
    "Sói đồng cỏ",                    //  84 Coyote
    "Hươu cao cổ",                    //  85 Giraffe
    "Hà mã",                          //  86 Hippo
    "Linh cẩu",                       //  87 Hyena
    "Chuột túi",                      //  88 Kangaroo
    "Cầy mangut",                     //  89 Mongoose
    "Công",                           //  90 Peacock
    "Bồ nông",                        //  91 Pelican
    "Tê giác",                        //  92 Rhino
    "Ngựa vằn",                       //  93 Zebra
    "Sư tử",                          //  94 Lion
    "Bướm",                           //  95 Butterfly
    "Gấu Bắc Cực",                    //  96 Polar bear
    "Gấu trúc",                       //  97 Panda
    "Ruồi",                           //  98 Fly
    "Đà điểu",                        //  99 Ostrich
    "Voi");                           // 100 Elephant

// Thai (locale 27).
const NameRow kThaiNames = nameRow(
    "อูฐ",                            //   0 Camel
    "กิ้งก่าคาเมเลียน",                   //   1 Chameleon
    "แร้งคอนดอร์",                      //   2 Condor
    "สุนัขจิ้งจอก",                       //   3 Fox
    "กิ้งก่า",                           //   4 Lizard
    "ไฮแรกซ์",                         //   5 Hyrax
    "อิกัวนา",                          //   6 Iguana
    "งูคิงสเนค",                        //   7 King snake
    "ลามะ",                           //   8 Lama
    "ออริกซ์",                          //   9 Oryx
    "แมงป่อง",                         //  10 Scorpion
    "แมงมุม",                          //  11 Spider
    "เต่า",                            //  12 Turtle
    "แร้ง",                            //  13 Vulture
    "ลาป่า",                           //  14 Wild ass
    "ปลาดาว",                         //  15 Starfish
    "แมวน้ำ",                          //  16 Seal
    "วอลรัส",                          //  17 Walrus
    "เม่นทะเล",                        //  18 Sea urchin
    "ปู",                              //  19 Crab
    "หอยนางรม",                       //  20 Oyster
    "ดอกไม้ทะเล",                      //  21 Sea anemone
    "แมงกะพรุน",                       //  22 Jellyfish
    "โลมา",                           //  23 Dolphin
    "ปลาหมึกยักษ์",                      //  24 Octopus
    "ปะการัง",                         //  25 Coral
    "วาฬเพชฌฆาต",                     //  26 Orca
    "ฉลาม",                           //  27 Shark
    "เต่าทะเล",                        //  28 Sea Turtle
    "ม้าน้ำ",                           //  29 Seahorse
    "ปลาเขตร้อน",                      //  30 Tropical fish
    "เพนกวิน",                         //  31 Penguin
    "ผึ้ง",                             //  32 Bee
    "แมว",                            //  33 Cat
    "ไก่",                             //  34 Chicken
    "วัว",                             //  35 Cow
    "สุนัข",                            //  36 Dog
    "ลา",                             //  37 Donkey
    "เป็ด",                            //  38 Duck
    "ห่าน",                            //  39 Geese
    "แพะ",                            //  40 Goat
    "ม้า",                             //  41 Horse
    "กระต่าย",                         //  42 Rabbit
    "ไก่ตัวผู้",                          //  43 Rooster
    "แกะ",                            //  44 Sheep
    "ไก่งวง",                          //  45 Turkey
    "หมู",                             //  46 Pig
    "เม่น",                            //  47 Porcupine
    "นกฮูก",                           //  48 Owl
    "นกอินทรี",                         //  49 Eagle
    "นกกินปลี",                         //  50 Sunbird
    "แบดเจอร์",                        //  51 Badger
    "อีกา",                            //  52 Crow
    "กวาง",                           //  53 Deer
    "หนู",                             //  54 Mouse
    "กระรอก",                         //  55 Squirrel
    "เม่นแคระ",                        //  56 Hedgehog
    "หมาป่า",                          //  57 Wolf
    "หมี",                             //  58 Bear
    "ตุ่น",                             //  59 Mole
    "นกหัวขวาน",                       //  60 Woodpecker
    "บีเวอร์",                          //  61 Beaver
    "กบ",                             //  62 Frog
    "มด",                             //  63 Ant
    "อนาคอนดา",                       //  64 Anaconda
    "นกคาร์ดินัล",                       //  65 Cardinal
    "ชิมแปนซี",                         //  66 Chimpanzee
    "สิงโตภูเขา",                       //  67 Cougar
    "จระเข้",                          //  68 Crocodile
    "ช้าง",                            //  69 Elephant
    "นกทูแคน",                         //  70 Toucan
    "กอริลลา",                         //  71 Gorilla
    "เหยี่ยว",                          //  72 Hawk
    "เสือจากัวร์",                       //  73 Jaguar
    "เสือดาว",                         //  74 Leopard
    "ลิง",                             //  75 Monkey
    "นกแก้ว",                          //  76 Parrot
    "สมเสร็จ",                         //  77 Tapir
    "เสือโคร่ง",                        //  78 Tiger
    "กบต้นไม้",                         //  79 Tree frog
    "แอนทิโลป",                        //  80 Antelope
    "วิลเดอบีสต์",                       //  81 Gnu
    "ลิงบาบูน",                         //  82 Baboon
    "เสือชีตาห์",                        //  83 Cheetah
    "หมาป่าโคโยตี",                     //  84 Coyote
    "ยีราฟ",                           //  85 Giraffe
    "ฮิปโปโปเตมัส",                     //  86 Hippo
    "ไฮยีนา",                          //  87 Hyena
    "จิงโจ้",                           //  88 Kangaroo
    "พังพอน",                          //  89 Mongoose
    "นกยูง",                           //  90 Peacock
    "นกกระทุง",                        //  91 Pelican
    "แรด",                            //  92 Rhino
    "ม้าลาย",                          //  93 Zebra
    "สิงโต",                           //  94 Lion
    "ผีเสื้อ",                           //  95 Butterfly
    "หมีขั้วโลก",                        //  96 Polar bear
    "แพนด้า",                          //  97 Panda
    "แมลงวัน",                         //  98 Fly
    "นกกระจอกเทศ",                    //  99 Ostrich
    "ช้าง");                           // 100 Elephant

// Indonesian (locale 30).
const NameRow kIndonesianNames = nameRow(
    "unta",                           //   0 Camel
    "bunglon",                        //   1 Chameleon
    "kondor",                         //   2 Condor
    "rubah",                          //   3 Fox
    "kadal",                          //   4 Lizard
    "hiraks",                         //   5 Hyrax
    "iguana",                         //   6 Iguana
    "ular raja",                      //   7 King snake
    "llama",                          //   8 Lama
    "oriks",                          //   9 Oryx
    "kalajengking",                   //  10 Scorpion
    "laba-laba",                      //  11 Spider
    "kura-kura",                      //  12 Turtle
    "burung nasar",                   //  13 Vulture
    "keledai liar",                   //  14 Wild ass
    "bintang laut",                   //  15 Starfish
    "anjing laut",                    //  16 Seal
    "walrus",                         //  17 Walrus
    "bulu babi",                      //  18 Sea urchin
    "kepiting",                       //  19 Crab
    "tiram",                          //  20 Oyster
    "anemon laut",                    //  21 Sea anemone
    "ubur-ubur",                      //  22 Jellyfish
    "lumba-lumba",                    //  23 Dolphin
    "gurita",                         //  24 Octopus
    "karang",                         //  25 Coral
    "paus pembunuh",                  //  26 Orca
    "hiu",                            //  27 Shark
    "penyu",                          //  28 Sea Turtle
    "kuda laut",                      //  29 Seahorse
    "ikan tropis",                    //  30 Tropical fish
    "penguin",                        //  31 Penguin
    "lebah",                          //  32 Bee
    "kucing",                         //  33 Cat
    "ayam",                           //  34 Chicken
    "sapi",                           //  35 Cow
    "anjing",                         //  36 Dog
    "keledai",                        //  37 Donkey
    "bebek",                          //  38 Duck
    "angsa",                          //  39 Geese
    "kambing",                        //  40 Goat
    "kuda",                           //  41 Horse
    "kelinci",                        //  42 Rabbit
    "ayam jantan",                    //  43 Rooster
    "domba",                          //  44 Sheep
    "kalkun",                         //  45 Turkey
    "babi",                           //  46 Pig
    "landak",                         //  47 Porcupine
    "burung hantu",                   //  48 Owl
    "elang",                          //  49 Eagle
    "burung madu",                    //  50 Sunbird
    "luak",                           //  51 Badger
    "gagak",                          //  52 Crow
    "rusa",                           //  53 Deer
    "tikus",                          //  54 Mouse
    "tupai",                          //  55 Squirrel
    "landak",                         //  56 Hedgehog
    "serigala",                       //  57 Wolf
    "beruang",                        //  58 Bear
    "tikus tanah",                    //  59 Mole
    "burung pelatuk",                 //  60 Woodpecker
    "berang-berang",                  //  61 Beaver
    "katak",                          //  62 Frog
    "semut",                          //  63 Ant
    "anakonda",                       //  64 Anaconda
    "burung kardinal",                //  65 Cardinal
    "simpanse",                       //  66 Chimpanzee
    "puma",                           //  67 Cougar
    "buaya",                          //  68 Crocodile
    "gajah",                          //  69 Elephant
    "burung tukan",                   //  70 Toucan
    "gorila",                         //  71 Gorilla
    "elang",                          //  72 Hawk
    "jaguar",                         //  73 Jaguar
    "macan tutul",                    //  74 Leopard
    "monyet",                         //  75 Monkey
    "burung nuri",                    //  76 Parrot
    "tapir",                          //  77 Tapir
    "harimau",                        //  78 Tiger
    "katak pohon",                    //  79 Tree frog
    "antelop",                        //  80 Antelope
    "gnu",                            //  81 Gnu
    "babun",                          //  82 Baboon
    "citah",                          //  83 Cheetah
    "koyote",                         //  84 Coyote
    "jerapah",                        //  85 Giraffe
    "kuda nil",                       //  86 Hippo
    "hiena",                          //  87 Hyena
    "kanguru",                        //  88 Kangaroo
    "garangan",                       //  89 Mongoose
    "merak",                          //  90 Peacock
    "pelikan",                        //  91 Pelican
    "badak",                          //  92 Rhino
    "zebra",                          //  93 Zebra
    "singa",                          //  94 Lion
    "kupu-kupu",                      //  95 Butterfly
    "beruang kutub",                  //  96 Polar bear
    "panda",                          //  97 Panda
    "lalat",                          //  98 Fly
    "burung unta",                    //  99 Ostrich
    "gajah");                         // 100 Elephant

// clang-format on

}  // namespace data::rows
