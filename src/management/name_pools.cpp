// The names of players the transfer market offers. Written for this game;
// none of them belongs to the start roster.
#include "management/name_pools.h"

#include <cstddef>

namespace rinkside::management {

namespace {

// The first 496 names of every pool.
const char *const kShared[kSharedNames] = {
    "K. Abbott",    "L. Achterberg", "G. Adamek",     "U. Åberg",      "M. Adler",      "E. Agnew",      "F. Ahlberg",
    "X. Ainsley",   "A. Alder",      "N. Ångström",   "V. Allard",     "Z. Almqvist",   "H. Alton",      "P. Amberg",
    "I. Ames",      "S. Åkerlund",   "B. Anker",      "C. Appleby",    "Y. Archer",     "T. Arden",      "J. Arnott",
    "O. Ärnström",  "Q. Ashby",      "R. Askew",      "D. Aubin",      "W. Audet",      "K. Averill",    "L. Öberg",
    "G. Axelson",   "U. Bader",      "M. Bakken",     "E. Baldwin",    "F. Banfield",   "X. Österlund",  "A. Barlow",
    "N. Barnaby",   "V. Bartek",     "Z. Baxter",     "H. Beaulieu",   "P. Ödegård",    "I. Beck",       "S. Bedard",
    "B. Bellamy",   "C. Benoit",     "Y. Bergeron",   "T. Ørsted",     "J. Berntsen",   "O. Bianchi",    "Q. Bishop",
    "R. Blackwood", "D. Blais",      "W. Øvrebø",     "K. Blom",       "L. Bolduc",     "G. Bonner",     "U. Borg",
    "M. Boucher",   "E. Løvland",    "F. Bowman",     "X. Brady",      "A. Bramwell",   "N. Brisebois",  "V. Brodeur",
    "Z. Sørlie",    "H. Bromley",    "P. Brooks",     "I. Bruneau",    "S. Buckley",    "B. Burke",      "C. Brænne",
    "Y. Byrne",     "T. Cadieux",    "J. Calder",     "O. Callahan",   "Q. Carlin",     "R. Kjærsgaard", "D. Caron",
    "W.Carver",     "K. Cashman",    "L. Chabot",     "G. Chandler",   "U. Ström",      "M. Chartier",   "E. Clancy",
    "F. Cloutier",  "X. Coburn",     "A. Colby",      "N. Söderlund",  "V. Conley",     "Z. Corbett",    "H. Cormier",
    "P. Cote",      "I. Crawley",    "S. Björklund",  "B. Crosby",     "C. Cullen",     "Y. Cusack",     "T. Czerny",
    "J. Dagenais",  "O. Wallén",     "Q. Dalton",     "R. Danforth",   "D. Darcy",      "W. Dawes",      "K. Decker",
    "L. Sjöberg",   "G. Delorme",    "U. Dempsey",    "M. Desjardins", "E. Devlin",     "F. Dillon",     "X. Hägglund",
    "A. Dobbs",     "N. Donnelly",   "V. Dorval",     "Z. Doyle",      "H. Drury",      "P. Mäkelä",     "I. Dubois",
    "S. Dufresne",  "B. Dugas",      "C. Dumont",     "Y. Duncan",     "T. Hämäläinen", "J. Dupuis",     "O. Durand",
    "Q. Dvorak",    "R. Eagan",      "D. Easton",     "W. Järvinen",   "K. Eberle",     "L. Eckert",     "G. Edgar",
    "U. Egan",      "M. Elling",     "E. Kärppä",     "F. Elmore",     "X. Emery",      "A. Engel",      "N. Ericsson",
    "V. Eriksen",   "Z. Räsänen",    "H. Espen",      "P. Evers",      "I. Ewing",      "S. Fagan",      "B. Falk",
    "C. Pöyhönen",  "Y. Farrell",    "T. Faulk",      "H. Alton",      "J. Fenwick",    "O. Ferland",    "Q. Finch",
    "R. Väänänen",  "D. Fischer",    "W. Fitzroy",    "K. Fleury",     "L. Flynn",      "G. Foley",      "U. Köhler",
    "M. Forsberg",  "E. Fortin",     "F. Foster",     "X. Fournier",   "A. Fowler",     "N. Müller",     "V. Franzen",
    "Z. Frey",      "H. Fuller",     "P. Furlong",    "I. Gagne",      "S. Schüttler",  "B. Galloway",   "C. Garland",
    "Y. Garneau",   "T. Gauthier",   "J. Geller",     "O. Bäcker",     "Q. Gibbons",    "R. Gilmour",    "D. Girard",
    "W. Gleason",   "K. Godin",      "L. Grünwald",   "G. Goodwin",    "U. Gorman",     "M. Graves",     "E. Gregson",
    "F. Grimes",    "X. Krämer",     "A. Grondin",    "N. Guay",       "V. Gustafson",  "Z. Haddock",    "H. Hagen",
    "P. Wöhrle",    "I. Hale",       "S. Halloran",   "B. Hamel",      "C. Hanlon",     "Y. Harker",     "T. Dvořák",
    "J. Hartley",   "O. Haskins",    "Q. Hatcher",    "R. Hawkins",    "D. Hedlund",    "W. Kučera",     "K. Hefford",
    "L. Helm",      "G. Hendry",     "U. Hewitt",     "M. Hobbs",      "E. Novotný",    "F. Holden",     "X. Hollis",
    "A. Horak",     "N. Howell",     "V. Hudson",     "Z. Hašek",      "H. Hurley",     "Q. Dalton",     "P. Hynes",
    "I. Ingram",    "S. Irvine",     "B. Isaksen",    "C. Jágr",       "Y. Ivers",      "T. Jagger",     "J. Jansen",
    "O. Jarvis",    "Q. Jennings",   "R. Procházka",  "D. Jessup",     "W. Jolicoeur",  "K. Jonsson",    "L. Jordal",
    "G. Joyce",     "U. Růžička",    "M. Juneau",     "E. Kane",       "F. Karlberg",   "X. Kearney",    "A. Keller",
    "N. Šimek",     "V. Kendall",    "Z. Kennedy",    "H. Kessler",    "P. Kilroy",     "I. Kimball",    "S. Černý",
    "B. Kinsella",  "C. Kirby",      "Y. Klein",      "T. Knapp",      "J. Kohler",     "O. Žídek",      "Q. Kovac",
    "R. Kramer",    "D. Krueger",    "W. Kulik",      "K. Labelle",    "L. Kovář",      "G. Lacroix",    "U. Lafleur",
    "M. Lambert",   "E. Landry",     "F. Langley",    "X. Łukasz",     "A. Larkin",     "N. Larose",     "V. Lavoie",
    "Z. Leblanc",   "H. Leclerc",    "P. Wójcik",     "I. Lemaire",    "S. Lennox",     "B. Lindahl",    "C. Lockhart",
    "Y. Lofgren",   "T. Kołodziej",  "J. Lowry",      "O. Lucas",      "Q. Lundell",    "R. Lyons",      "D. Macklin",
    "W. Żurek",     "K. Maddox",     "L. Magnusson",  "G. Malone",     "U. Mancini",    "M. Marchand",   "E. Ślusarz",
    "F. Marlowe",   "X. Martel",     "A. Mason",      "N. Mathers",    "V. Maxwell",    "Z. Górski",     "H. McBride",
    "P. McCall",    "I. McDermott",  "S. McKenna",    "B. Meunier",    "C. Kędzior",    "Y. Milburn",    "T. Moberg",
    "J. Monroe",    "O. Moreau",     "Q. Morrow",     "R. Lévesque",   "D. Mulligan",   "W. Murdoch",    "K. Nadeau",
    "L. Nash",      "G. Nesbitt",    "U. Gélinas",    "M. Newell",     "E. Nilsen",     "F. Noble",      "X. Nolan",
    "A. Norberg",   "N. Bérubé",     "V. Norris",     "Z. Novak",      "H. Nugent",     "P. Oakes",      "I. Ober",
    "S. Côté",      "B. Odell",      "C. Ogden",      "Y. Olander",    "T. Olsen",      "J. Orr",        "O. Fréchette",
    "Q.Osborne",    "R. Ostrander",  "D. Ouellet",    "W. Overby",     "K. Paget",      "L. Hébert",     "G. Paquette",
    "U. Parise",    "M. Parks",      "E. Pearce",     "F. Pelletier",  "X. Séguin",     "A. Penner",     "N. Perron",
    "V. Petrov",    "Z. Pickett",    "H. Plante",     "P. Thériault",  "I. Poirier",    "S. Porter",     "B. Pratt",
    "C. Prescott",  "Y. Provost",    "T. Pâquet",     "J. Pruitt",     "O. Pulkkinen",  "Q. Quarry",     "R. Quentin",
    "D. Quigley",   "W. Bélanger",   "K. Quinlan",    "L. Radford",    "G. Rafferty",   "U. Ramsey",     "M. Ranger",
    "E. Ménard",    "F. Rathbone",   "X. Redmond",    "A. Reeves",     "N. Renaud",     "V. Renner",     "Z. Ibáñez",
    "H. Ridley",    "P. Riordan",    "I. Ritchie",    "S. Robson",     "B. Rochon",     "C. Muñoz",      "Y. Roland",
    "T. Rooney",    "J. Rowe",       "O. Roy",        "Q. Rudd",       "R. Peñalosa",   "D. Ruston",     "W. Rutledge",
    "K. Sabourin",  "L. Sadler",     "G. Salo",       "U. Núñez",      "M. Sauve",      "E. Savard",     "F. Sawyer",
    "X. Schultz",   "A. Seaver",     "I. Kimball",    "N. Araújo",     "V. Seguin",     "Z. Sheridan",   "H. Shore",
    "P. Sinclair",  "I. Skinner",    "S. Gonçalves",  "B. Slater",     "C. Soderberg",  "Y. Sorensen",   "T. Spencer",
    "J. Stafford",  "O. Simões",     "Q. Stanley",    "R. Sterling",   "D. Stoll",      "W. Sullivan",   "K. Sutter",
    "L. Sørensen",  "G. Sweeney",    "U. Talbot",     "M. Tanner",     "E. Tardif",     "F. Teller",     "X. Kılıç",
    "A. Thibault",  "N. Thornton",   "V. Tierney",    "Z. Tilley",     "H. Tocchet",    "P. Yıldız",     "I. Tremblay",
    "S. Trottier",  "B. Tucker",     "C. Turcotte",   "Y. Tyrell",     "T. Aydın",      "J. Ullman",     "O. Underhill",
    "Q. Upton",     "R. Urban",      "D. Vachon",     "W. Şahin",      "K. Vail",       "L. Vance",      "G. Vaughn",
    "U. Verhoeven", "M. Vick",       "E. Villeneuve", "F. Vincent",    "X. Vogel",      "A. Voss",       "N. Wade",
    "V. Wahlberg",  "Z. Walden",     "H. Wallin",     "P. Walsh",      "I. Ward",       "S. Warner",     "B. Waters",
    "C. Weber",     "Y. Welch",      "T. Wendt",      "J. Westlake",   "O. Whalen",     "Q. Whitney",    "R. Wilde",
    "D. Winslow",   "W. Wolski",     "K. Woodley",    "L. Wragg",      "G. Wyatt",      "U. Yakovlev",   "M. Yates",
    "E. Yeager",    "F. Yorke",      "X. Young",      "A. Yount",      "N. Zabel",      "V. Zamora",     "Z. Zeller",
    "H. Zimmer",    "P. Zubek",      "I. Zeman",      "S. Zak",        "B. Anholt",     "H. McBride",    "C. Brennan",
    "Y. Coyle",     "T. Deveraux",   "J. Ellery",     "O. Fairley",    "Q. Gosling",    "R. Hartigan",
};

// The last nine names of pools 1, 2 and 3.
const char *const kTails[3][kPoolSize - kSharedNames] = {
    {"D. Inwood", "W. Doğan", "K. Janek", "L. Kallio", "G. Linden", "U. Çelik", "M. Mayhew", "E. Özdemir",
     "F. Neville"},
    {"X. Oswald", "A. Yılmaz", "N. Pascoe", "V. Quaid", "Z. Rigby", "H. Akgül", "P. Selwyn", "I. Gündoğan",
     "S. Thackeray"},
    {"B. Ulrich", "C. Szabó", "Y. Varga", "T. Winter", "G. Linden", "J. Kovács", "O. Xander", "Q. Tóth", "R. Yardley"},
};

// Fills a pool in two steps, first the shared names and then the nine that belong to the given
// offer. What it copies are pointers, not text: each slot refers to a string literal, and literals
// live as long as the program, so the result can be copied or kept without anyone having to free
// it. The offer is counted from 1 and must be 1, 2 or 3, because it picks a row of kTails with no
// range check. namePool calls this with exactly those three values.
NamePool buildPool(int offer) {
    // The empty braces set every slot to nullptr before the loops run. The loops then cover 0 to
    // 495 and 496 to 504, so together they write all 505 slots. The null start still matters when
    // the sizes change: an array with fewer initialisers than its declared size compiles and
    // leaves nullptr at its end, and that would be copied into the pool. Change kSharedNames or
    // kPoolSize together with the lists they measure.
    NamePool pool{};
    // The index is the same on both sides, so a shared name sits at the same place in all three
    // pools: index 0 is "K. Abbott" whichever offer asks. Which pool is used makes a difference
    // only from index 496 on. A name added to the shared part therefore becomes available to all
    // three offers at once.
    for (std::size_t i = 0; i < kSharedNames; ++i)
        pool[i] = kShared[i];
    // Continues where the first loop stopped, so there is neither a gap nor an overlap. Here i is
    // a position in the whole pool, and subtracting kSharedNames turns it into a column of the
    // tail row, 0 to 8. For offer 2 the row is kTails[1]: i = 496 reads column 0, "X. Oswald", and
    // i = 504 reads column 8, "S. Thackeray". The row length is declared as kPoolSize -
    // kSharedNames, so the loop's end and the table's width follow from the same two constants.
    for (std::size_t i = kSharedNames; i < kPoolSize; ++i)
        pool[i] = kTails[offer - 1][i - kSharedNames];
    // Returned by value, which is what lets namePool list three finished pools in its initialiser.
    // The cost is at most a copy of 505 pointers and is paid while the pools are built, not on
    // each draw.
    return pool;
}

} // namespace

// Looks up a finished pool and hands out a reference to it, so a draw copies nothing, and the
// reference stays valid for the rest of the run. The offer counts from 1 here, while the draws
// count offers from 0; ranName bridges the two by passing k + 1. Passing 0 or 4 would read outside
// the array, as nothing checks the range. Valid indexes into the result are 0 to kPoolSize - 1.
// With an even draw over 505 slots, a name from the offer's own tail comes up 9 times in 505, a
// little under 2 percent.
const NamePool &namePool(int offer) {
    // A local static is initialised once, when control first reaches it, so the first call builds
    // all three pools whichever one it asks for, and later calls just index. The language also
    // guarantees that initialisation happens once if several threads arrive together. The order of
    // the calls is the contract: slot 0 must hold the pool of offer 1, slot 1 that of offer 2 and
    // slot 2 that of offer 3, because the return below subtracts 1 from the offer.
    static const NamePool pools[3] = {buildPool(1), buildPool(2), buildPool(3)};
    return pools[offer - 1];
}

} // namespace rinkside::management
