/*
 * Holds the name material for inventing people, places, clubs and grounds in 23 language groups,
 * and checks invented names against a blocklist. Each group has constant arrays of given names,
 * surnames, word stems and endings, optional whole words, club-name pattern pairs and ground-name
 * templates. tabela gathers them into one row per Idioma, and partes hands out a row. idiomapais
 * maps a country index to a language through a table built at compile time. nomeproibido folds a
 * whole name to lower case without Latin accents using normaliza, then looks it up in the sorted,
 * folded proibidos list.
 */
#include "editor/nomes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace q12::nomes {

namespace {

// Each use makes a constexpr array of C strings whose size comes from the number of initialisers.
// A list can grow or shrink without touching any count, because L reads N from the array type. The
// anonymous namespace gives every list internal linkage, so the short names like ptN cannot clash
// with other translation units.
#define LISTA(nome, ...) constexpr const char* nome[] = {__VA_ARGS__}

// ---- Portuguese (Portugal and the lusophone countries) ----
LISTA(ptN, "João", "Rui", "Tiago", "Nuno", "Bruno", "Pedro", "Hugo", "Ricardo", "Paulo", "Miguel", "Diogo",
      "Filipe", "André", "Gonçalo", "Rodrigo", "Sérgio", "Luís", "Jorge", "Fábio", "Hélder", "Vítor",
      "Daniel", "Márcio", "Duarte", "Tomás", "Rafael", "Bernardo", "Simão", "Joaquim", "Ivo", "Renato");
// Every language block uses one layout, in the order tabela later places it. The N list holds
// given names and the S list surnames. The A and B lists hold capitalised stems and lower-case
// endings. The optional C and D lists hold whole words. The P array holds Padrao pairs, and the E
// list holds ground-name templates. A block with no C or D list gets nada in those two slots of
// its tabela row.
LISTA(ptS, "Almeida", "Barros", "Carvalho", "Cardoso", "Correia", "Costa", "Cunha", "Faria", "Fonseca",
      "Gaspar", "Guerreiro", "Leal", "Lopes", "Machado", "Magalhães", "Marques", "Matos", "Medeiros",
      "Mendes", "Monteiro", "Moreira", "Neves", "Nogueira", "Pacheco", "Pinto", "Rebelo", "Sequeira",
      "Soares", "Tavares", "Teixeira", "Valente", "Vieira", "Amaral", "Brandão", "Coelho", "Esteves",
      "Freitas", "Gouveia", "Louro", "Paiva", "Rocha", "Sampaio", "Simões", "Viana", "Branco", "Lacerda");
// A entries start with a capital and B entries are lower-case, so a stem followed by an ending
// reads as one word. Examples are "Bel" with "edo" and "Cabe" with "ada". proibidos spells out
// exact joins of such pieces from other blocks, for instance "Ash" + "ford" as "Ashford", so a new
// stem or ending can produce a name that nomeproibido rejects.
LISTA(ptA, "Alvor", "Bel", "Val", "Mira", "Ourin", "Cabe", "Alca", "Pena", "Arga", "Monsa", "Ferre", "Lou",
      "Gonde", "Sabu", "Trava", "Cerva");
LISTA(ptB, "ada", "edo", "ães", "ela", "eira", "inhos", "ouro", "anes", "elo", "ona", "ide", "ral", "osa");
// C and D lists exist only for the Portuguese, Brazilian, Spanish, South Slavic, Arabic and
// Romanian blocks. D entries may be several words, such as "do Mar" or "de Sobral", so a C word, a
// space and a D entry make a multi-word name like "Vila do Mar".
LISTA(ptC, "Vila", "Ribeira", "Torre", "Ponte", "Quinta", "Póvoa", "Aldeia", "Foz", "Penha", "Azenha");
LISTA(ptD, "Seca", "Longa", "Serrana", "do Mar", "de Sobral", "Alva", "Formosa", "Velha", "do Rio",
      "das Mós", "do Outeiro", "de Cima", "Soeira");
// Each Padrao holds two strings: the full club name first, then a shorter form, e.g. "Futebol
// Clube de {c}" with "FC {c}". A short form may be nothing but the marker, as in {"Clube Futebol
// {c}", "{c}"}. These arrays go into tabela as they are, not through L, because L only accepts
// arrays of const char*.
constexpr Padrao ptP[] = {
    {"Futebol Clube de {c}", "FC {c}"},        {"Sporting Clube de {c}", "SC {c}"},
    {"Grupo Desportivo de {c}", "GD {c}"},     {"Clube Desportivo {c}", "CD {c}"},
    {"União Desportiva de {c}", "União {c}"},  {"Académico de {c}", "Académico {c}"},
    {"Associação Desportiva {c}", "AD {c}"},   {"{c} Futebol Clube", "{c}"},
    {"Clube Futebol {c}", "{c}"},
};
// Templates carry {p}, {c} or {s}, and the surrounding text is kept exactly as written. "Estádio
// {p}" ends with a marker, the English "{c} Park" starts with one, the German "{s}-Stadion" joins
// one with a hyphen and the Scandinavian "{c}vallen" glues one to a suffix with no space. Two
// templates in one list may use different markers.
LISTA(ptE, "Estádio {p}", "Estádio Municipal de {c}", "Estádio do {s}", "Estádio {c}", "Parque {p}");

// ---- Brazil ----
LISTA(brN, "Anderson", "Bruno", "Carlos", "Danilo", "Diego", "Douglas", "Edson", "Everton", "Fabiano",
      "Felipe", "Fernando", "Gabriel", "Gilberto", "Gustavo", "Henrique", "Jefferson", "João", "Jonas",
      "Leandro", "Leonardo", "Lucas", "Luiz", "Marcelo", "Márcio", "Marcos", "Mateus", "Maurício", "Paulo",
      "Rafael", "Renato", "Ricardo", "Roberto", "Rodrigo", "Rogério", "Sandro", "Tiago", "Vagner",
      "Wellington", "Willian", "André", "Caio", "Cléber", "Éder", "Fabrício", "Geovani", "Hugo", "Ivan",
      "Jadson", "Kléber", "Luan", "Murilo", "Nilton", "Otávio", "Patrick", "Renan", "Sidnei", "Túlio",
      "Valdir", "Wesley", "Adílson", "Claudinei", "Juliano", "Rômulo", "Silas", "Vinícius", "Wanderson");
// The Brazilian surname list shares entries with the Portuguese one ("Costa", "Almeida",
// "Carvalho"). The two are independent arrays, so editing one never changes the other.
LISTA(brS, "Silva", "Souza", "Oliveira", "Pereira", "Costa", "Rodrigues", "Almeida", "Nascimento", "Lima",
      "Araújo", "Fernandes", "Carvalho", "Gomes", "Martins", "Rocha", "Ribeiro", "Alves", "Monteiro",
      "Mendes", "Barros", "Freitas", "Barbosa", "Pinto", "Moura", "Cavalcanti", "Dias", "Castro", "Campos",
      "Cardoso", "Teixeira", "Vieira", "Nunes", "Moreira", "Batista", "Correia", "Macedo", "Farias",
      "Duarte", "Tavares", "Peixoto", "Brandão", "Queiroz", "Siqueira", "Amorim", "Bezerra", "Damasceno",
      "Fontes", "Godoy", "Leite", "Medeiros", "Pimentel", "Sales", "Toledo", "Xavier", "Bastos", "Prado",
      "Aguiar", "Bonfim", "Cordeiro", "Esteves", "Furtado", "Guimarães", "Holanda", "Lacerda", "Matias");
// Stems here end in a vowel and many endings in brB start with a consonant, so joins such as "Ita"
// + "tiba" give a single word without a doubled vowel break.
LISTA(brA, "Ita", "Ara", "Pira", "Guara", "Jaca", "Ibi", "Cara", "Uba", "Mara", "Cambu", "Pari", "Jabo",
      "Cana", "Iga", "Tere", "Apu", "Cori", "Juru", "Taqua", "Buri", "Ipo", "Jata", "Anhu", "Capi");
LISTA(brB, "quara", "tiba", "juba", "poã", "tinga", "peba", "runa", "çaba", "mirim", "guaçu", "randi",
      "tuba", "nema", "cema", "piranga", "jara", "tama", "puã", "beraba", "cuí", "retama", "umirim");
// Used with brD joined by a space. proibidos contains exact results of that join: "Serra" +
// "Dourada" gives "Serra Dourada" and "Barra" + "Mansa" gives "Barra Mansa". Both pairs can
// therefore come out of these lists and be refused by nomeproibido.
LISTA(brC, "Vila", "Serra", "Lagoa", "Pedra", "Barra", "Ponte", "Cachoeira", "Chapada", "Várzea", "Vereda",
      "Colina", "Estância");
LISTA(brD, "Serrana", "Verde", "Azul", "do Sul", "das Flores", "Bonita", "Formosa", "Alta", "Clara",
      "do Oeste", "Seca", "Funda", "Bela", "das Pedras", "do Norte", "das Garças", "do Ipê", "Dourada",
      "dos Ventos", "do Sertão", "Mansa", "das Palmas", "do Cedro", "do Bugre");
// Several Brazilian short forms are the bare marker "{c}", while others keep a word ("Atlético
// {c}", "Grêmio {c}") or add a suffix ("{c} EC", "{c} AC").
constexpr Padrao brP[] = {
    {"Esporte Clube {c}", "{c}"},            {"Associação Atlética {c}", "{c}"},
    {"Clube Atlético {c}", "Atlético {c}"},  {"Sociedade Esportiva {c}", "{c}"},
    {"{c} Futebol Clube", "{c}"},            {"Grêmio Esportivo {c}", "Grêmio {c}"},
    {"União Esportiva {c}", "União {c}"},    {"Associação Desportiva {c}", "AD {c}"},
    {"{c} Esporte Clube", "{c} EC"},         {"Clube Recreativo {c}", "Recreativo {c}"},
    {"Esporte Clube {c}", "{c}"},            {"{c} Atlético Clube", "{c} AC"},
};
// Like every E list, entries are plain templates without a short form, unlike the paired P arrays.
LISTA(brE, "Estádio {p}", "Estádio Municipal de {c}", "Arena {c}", "Estádio {s}", "Estádio {p}");

// ---- Spanish ----
LISTA(esN, "Alejandro", "Andrés", "Carlos", "Cristian", "Daniel", "Diego", "Emiliano", "Esteban", "Facundo",
      "Federico", "Fernando", "Gonzalo", "Gustavo", "Hernán", "Ignacio", "Javier", "Joaquín", "Jorge",
      "José", "Juan", "Julián", "Leandro", "Lucas", "Luis", "Manuel", "Marcelo", "Mariano", "Martín",
      "Matías", "Nicolás", "Pablo", "Ramiro", "Raúl", "Rodrigo", "Santiago", "Sebastián", "Sergio",
      "Tomás", "Álvaro", "Rubén", "Iván", "Óscar", "Hugo", "Adrián", "Jesús", "Alberto", "Francisco",
      "Mauricio", "Agustín", "Ezequiel", "Franco", "Germán", "Lisandro", "Octavio", "Walter");
// Spanish surnames keep their accents ("Benítez", "Núñez"). normaliza folds these to "benitez" and
// "nunez" before any blocklist comparison.
LISTA(esS, "Acosta", "Aguirre", "Benítez", "Cabrera", "Castillo", "Correa", "Díaz", "Domínguez", "Escobar",
      "Figueroa", "Flores", "Fuentes", "Giménez", "Godoy", "Gutiérrez", "Herrera", "Ibarra", "Juárez",
      "Ledesma", "Lozano", "Luna", "Maldonado", "Medina", "Molina", "Morales", "Navarro", "Núñez", "Ortega",
      "Ortiz", "Paredes", "Peralta", "Ponce", "Quiroga", "Ramos", "Ríos", "Rojas", "Salazar", "Sosa",
      "Suárez", "Toledo", "Vargas", "Vega", "Villalba", "Zapata", "Arce", "Bustos", "Cáceres", "Espinoza",
      "Garrido", "Iglesias", "Montero", "Pizarro", "Robles", "Serrano", "Soria", "Valdez", "Carrasco",
      "Olmedo", "Cuevas", "Barrios", "Leiva", "Orozco", "Palacios", "Sandoval", "Urquiza", "Zamora");
LISTA(esA, "Alca", "Bara", "Cala", "Sala", "Alba", "Mira", "Vala", "Olme", "Corra", "Tala", "Arga", "Vilca",
      "Quili", "Torre", "Cande", "Pere");
LISTA(esB, "mar", "nda", "ceda", "nares", "dilla", "rejo", "villa", "lejo", "mosa", "ndo", "rrán", "quera",
      "tejo", "huasi", "ranca");
// esD entries range from one word ("Verde") to four ("de las Flores"), so names built from esC and
// esD vary in word count.
LISTA(esC, "Monte", "Puerto", "Valle", "Río", "Arroyo", "Campo", "Paso", "Llano", "Pozo", "Barrio");
LISTA(esD, "Verde", "del Sol", "Blanco", "Dorado", "Claro", "Alto", "Bonito", "Seco", "de Oro", "del Mar",
      "de Piedra", "Escondido", "de las Flores", "Lindo", "del Carmen", "Sereno", "de los Andes",
      "del Álamo");
constexpr Padrao esP[] = {
    {"Club Atlético {c}", "Atlético {c}"},     {"Club Deportivo {c}", "Deportivo {c}"},
    {"{c} Fútbol Club", "{c}"},               {"Unión Deportiva {c}", "UD {c}"},
    {"Club Social y Deportivo {c}", "{c}"},   {"Sporting Club {c}", "Sporting {c}"},
    {"Racing Club {c}", "Racing {c}"},         {"Club {c}", "{c}"},
    {"Defensores de {c}", "Defensores {c}"},   {"Juventud {c}", "Juventud {c}"},
    {"Real Club {c}", "Real {c}"},             {"Club Unión {c}", "Unión {c}"},
};
LISTA(esE, "Estadio {p}", "Estadio Municipal de {c}", "Estadio {c}", "Estadio {s}", "Campo {p}");

// ---- English ----
LISTA(enN, "James", "John", "Thomas", "Daniel", "Matthew", "Michael", "David", "Richard", "Ryan", "Luke",
      "Adam", "Jack", "Jamie", "Lewis", "Craig", "Scott", "Gary", "Lee", "Mark", "Paul", "Stephen", "Andrew",
      "Kevin", "Nathan", "Jordan", "Callum", "Connor", "Sam", "Ben", "Joe", "Harry", "Tom", "Chris", "Dean",
      "Darren", "Ashley", "Carl", "Kyle", "Liam", "Owen", "Robbie", "Aaron", "Danny", "George", "Simon");
// Includes Scottish and Irish surnames ("McAllister", "Doyle") next to English ones, and they all
// share the same language row.
LISTA(enS, "Ashworth", "Bailey", "Barker", "Bennett", "Bradshaw", "Brooks", "Carter", "Chapman", "Clarke",
      "Collins", "Cooper", "Dawson", "Dixon", "Ellis", "Fletcher", "Foster", "Gibson", "Graham", "Hammond",
      "Harding", "Hartley", "Holt", "Hughes", "Hunt", "Jennings", "Kershaw", "Lambert", "Lowe", "Marsh",
      "Mason", "Mills", "Norris", "Pearce", "Pickering", "Porter", "Rowe", "Sharp", "Shaw", "Slater",
      "Spencer", "Stokes", "Thornton", "Turner", "Walsh", "Warren", "Webb", "Wheeler", "Whitfield", "Wood",
      "Yates", "Ainsworth", "Barlow", "Buckley", "Crossley", "Fenwick", "Gallagher", "Hewitt", "Murray",
      "Quinn", "Reid", "Sutherland", "Doyle", "Kelly", "Byrne", "McAllister", "Atherton", "Pollard");
// Joined with enB these give real-sounding places. proibidos already names many exact joins, e.g.
// "Ash"+"ford", "Kings"+"bury", "Hal"+"ton", "Wil"+"ton" and "Mel"+"bury", so those combinations
// fail nomeproibido.
LISTA(enA, "Ash", "Brom", "Clay", "Cold", "Dun", "Elm", "Fair", "Glen", "Hal", "Hart", "Hol", "Kings", "Lang",
      "Lud", "Marl", "Mel", "North", "Oak", "Red", "Rush", "Stan", "Thorn", "Wex", "Whit", "Wil", "Yar",
      "Brack", "Cran", "Fern", "Hather");
LISTA(enB, "bury", "ford", "field", "ton", "ley", "wick", "mouth", "bridge", "stow", "caster", "dale", "gate",
      "well", "by", "worth", "combe", "hurst", "minster", "borough", "hampton", "stead", "thorpe");
// Most English pairs keep the trailing word in the short form too ("{c} United" stays "{c}
// United"). Only "{c} Football Club" shortens to the bare marker.
constexpr Padrao enP[] = {
    {"{c} Football Club", "{c}"},        {"{c} United", "{c} United"},     {"{c} City", "{c} City"},
    {"{c} Town", "{c} Town"},            {"{c} Rovers", "{c} Rovers"},     {"{c} Athletic", "{c} Athletic"},
    {"{c} Wanderers", "{c} Wanderers"},  {"{c} Albion", "{c} Albion"},     {"{c} County", "{c} County"},
    {"{c} Rangers", "{c} Rangers"},      {"{c} Harriers", "{c} Harriers"}, {"{c} Football Club", "{c}"},
};
LISTA(enE, "{c} Park", "{s} Road", "{s} Lane", "The {s} Ground", "{c} Stadium", "{s} Park");

// ---- Italian ----
LISTA(itN, "Alessandro", "Andrea", "Antonio", "Davide", "Fabio", "Federico", "Francesco", "Gabriele",
      "Giacomo", "Gianluca", "Giorgio", "Giuseppe", "Lorenzo", "Luca", "Marco", "Matteo", "Mattia",
      "Michele", "Nicola", "Paolo", "Pietro", "Riccardo", "Roberto", "Salvatore", "Simone", "Stefano",
      "Tommaso", "Vincenzo", "Emanuele", "Daniele", "Claudio", "Massimo", "Raffaele", "Enrico", "Filippo");
LISTA(itS, "Amato", "Barbieri", "Bellini", "Benedetti", "Bianchi", "Bruno", "Caputo", "Cattaneo", "Colombo",
      "Conti", "D'Angelo", "De Luca", "Esposito", "Fabbri", "Ferrara", "Ferri", "Fontana", "Galli",
      "Gallo", "Giordano", "Greco", "Leone", "Lombardi", "Longo", "Mariani", "Martini", "Mazza", "Monti",
      "Moretti", "Orlando", "Palumbo", "Parisi", "Rinaldi", "Rizzo", "Russo", "Sala", "Santoro", "Serra",
      "Testa", "Valentini", "Vitale", "Guerra", "Marino", "Sorrentino", "Caruso", "Bernardi", "Farina",
      "Ruggeri", "Silvestri", "Ferraro", "Gentile", "Lentini", "Pagano");
// Italian stems are whole words ("Castel", "Monte"), and itB holds whole adjectives. proibidos
// holds the join "Monte" + "bello" as "Montebello".
LISTA(itA, "Castel", "Monte", "Borgo", "Villa", "Rocca", "Porto", "Casal", "Pieve", "Ponte", "Torre", "Fonte",
      "Colle", "Val", "Poggio", "Serra");
LISTA(itB, "rosso", "nuovo", "verde", "alto", "bello", "chiaro", "fiore", "longo", "marino", "sereno",
      "vecchio", "piano", "secco", "lungo", "bruna", "luce", "ventoso", "dorato");
constexpr Padrao itP[] = {
    {"Associazione Calcio {c}", "{c}"},   {"Unione Sportiva {c}", "US {c}"},
    {"{c} Calcio", "{c}"},                {"Football Club {c}", "FC {c}"},
    {"Sporting Club {c}", "SC {c}"},       {"Associazione Sportiva {c}", "AS {c}"},
    {"Polisportiva {c}", "Polisportiva {c}"}, {"Virtus {c}", "Virtus {c}"},
    {"Unione Calcio {c}", "{c}"},
};
LISTA(itE, "Stadio {p}", "Stadio Comunale {c}", "Stadio {s}", "Stadio Comunale di {c}");

// ---- German ----
LISTA(deN, "Alexander", "Andreas", "Benjamin", "Christian", "Daniel", "Dennis", "Dominik", "Felix", "Florian",
      "Jan", "Jonas", "Julian", "Kai", "Kevin", "Lars", "Lukas", "Marcel", "Marco", "Markus", "Martin",
      "Matthias", "Maximilian", "Michael", "Niklas", "Oliver", "Patrick", "Philipp", "Sebastian", "Simon",
      "Stefan", "Sven", "Tim", "Tobias", "Thorsten", "Uwe", "Jens", "Dirk", "Robert", "Timo", "René");
LISTA(deS, "Bauer", "Becker", "Berger", "Brandt", "Braun", "Engel", "Fischer", "Frank", "Friedrich", "Graf",
      "Hahn", "Hartmann", "Heinrich", "Hoffmann", "Horn", "Jung", "Kaiser", "Keller", "Klein", "Koch",
      "Köhler", "Krause", "Krüger", "Lang", "Lehmann", "Lorenz", "Maier", "Meyer", "Möller", "Neumann",
      "Otto", "Peters", "Pohl", "Richter", "Roth", "Sauer", "Schäfer", "Schmitt", "Schneider", "Schröder",
      "Schulz", "Schuster", "Seidel", "Sommer", "Vogel", "Vogt", "Wagner", "Walter", "Weber", "Winkler",
      "Wolf", "Ziegler", "Zimmermann", "Brenner", "Dietrich", "Haas", "Kunze", "Lindner");
// proibidos contains several exact joins with deB: "Stein"+"bach", "Alten"+"burg", "Rosen"+"heim",
// "Kirch"+"heim", "Berg"+"heim" and "Rosen"+"berg".
LISTA(deA, "Alten", "Berg", "Blum", "Eichen", "Falken", "Grün", "Hohen", "Kirch", "Linden", "Mühl", "Ober",
      "Rosen", "Schön", "Stein", "Tann", "Unter", "Weiden", "Erlen", "Buchen", "Hasel");
LISTA(deB, "berg", "burg", "dorf", "feld", "hausen", "heim", "hof", "stadt", "au", "bach", "brück", "tal",
      "hagen", "ingen", "rode", "stedt");
// German full forms can themselves be short ("VfB {c}", "Eintracht {c}"), and then both strings of
// the pair are identical.
constexpr Padrao deP[] = {
    {"Fußball-Club {c}", "FC {c}"},           {"Sportverein {c}", "SV {c}"},
    {"Turn- und Sportverein {c}", "TSV {c}"}, {"VfB {c}", "VfB {c}"},
    {"Spielvereinigung {c}", "SpVgg {c}"},     {"Sportfreunde {c}", "SF {c}"},
    {"Eintracht {c}", "Eintracht {c}"},        {"Fortuna {c}", "Fortuna {c}"},
    {"Viktoria {c}", "Viktoria {c}"},          {"Ballspielverein {c}", "BSV {c}"},
};
// "{s}-Stadion" and "{s}-Arena" attach the marker with a hyphen instead of a space.
LISTA(deE, "Stadion {c}", "Sportpark {c}", "{s}-Stadion", "{s}-Arena", "Waldstadion {c}");

// ---- French ----
LISTA(frN, "Alexandre", "Antoine", "Baptiste", "Benoît", "Bertrand", "Cédric", "Christophe", "Clément",
      "Damien", "David", "Fabien", "Florent", "François", "Frédéric", "Guillaume", "Hugo", "Jérôme",
      "Julien", "Kévin", "Laurent", "Loïc", "Lucas", "Mathieu", "Maxime", "Nicolas", "Olivier", "Pierre",
      "Quentin", "Romain", "Sébastien", "Stéphane", "Thibault", "Thomas", "Vincent", "Yann", "Yoann",
      "Mickaël", "Jonathan", "Rémi", "Arnaud");
LISTA(frS, "Bernard", "Bertin", "Bonnet", "Boucher", "Bourgeois", "Carpentier", "Chevalier", "Colin",
      "Dubois", "Dumont", "Dupont", "Durand", "Fabre", "Faure", "Fontaine", "Fournier", "Garnier",
      "Gauthier", "Girard", "Guérin", "Hubert", "Joly", "Lacroix", "Lambert", "Lebrun", "Leclerc",
      "Lefèvre", "Legrand", "Lemoine", "Mercier", "Meunier", "Moreau", "Morel", "Perrin", "Picard",
      "Renard", "Roche", "Rousseau", "Roussel", "Roux", "Vidal", "Marchand", "Barbier", "Caron", "Brunet",
      "Aubert", "Leroy", "Masson", "Delorme", "Tessier");
// The order of the pieces matters for the blocklist. "Mont"+"val" and "Val"+"mont" are both in
// proibidos, as is "Beau"+"mont", so either direction of a stem and ending pair can be refused.
LISTA(frA, "Beau", "Bel", "Mont", "Ville", "Roche", "Font", "Château", "Val", "Ker", "Bois", "Mar", "Pont",
      "Clair", "Haut", "Chanter");
LISTA(frB, "mont", "val", "lieu", "ville", "court", "bourg", "fleur", "champ", "noir", "bois", "pierre",
      "sac", "lac", "croix", "mesnil", "fontaine");
constexpr Padrao frP[] = {
    {"Football Club de {c}", "FC {c}"},          {"Olympique de {c}", "Olympique {c}"},
    {"Association Sportive de {c}", "AS {c}"},   {"Stade {c}", "Stade {c}"},
    {"Racing Club de {c}", "RC {c}"},            {"Union Sportive de {c}", "US {c}"},
    {"Sporting Club de {c}", "SC {c}"},          {"En Avant {c}", "EA {c}"},
    {"Club Sportif de {c}", "CS {c}"},
};
LISTA(frE, "Stade {p}", "Stade Municipal de {c}", "Stade de {c}", "Stade {s}", "Parc des Sports de {c}");

// ---- Dutch and Flemish ----
LISTA(nlN, "Bas", "Bram", "Daan", "Dennis", "Dirk", "Erik", "Frank", "Jasper", "Jeroen", "Joost", "Jordy",
      "Kees", "Koen", "Lars", "Luuk", "Maarten", "Niels", "Pieter", "Sander", "Stijn", "Thijs", "Tim", "Tom",
      "Wesley", "Wouter", "Gijs", "Jelle", "Rick", "Joris", "Hidde", "Sven", "Jesper", "Mike", "Bart");
// Tussenvoegsel surnames such as "van der Meer" are multi-word single entries. They keep their
// lower-case start, and normaliza lower-cases everything anyway.
LISTA(nlS, "Bakker", "Bos", "Brouwer", "de Graaf", "de Groot", "de Vries", "Dekker", "Hendriks", "Hoekstra",
      "Jansen", "Kok", "Koster", "Kuipers", "Meijer", "Mulder", "Peeters", "Post", "Prins", "Smit",
      "van Beek", "van Dam", "van den Berg", "van der Meer", "van Leeuwen", "Veenstra", "Verhoeven",
      "Visser", "Vos", "Willems", "Wouters", "Jacobs", "Claes", "Maes", "Goossens", "Vermeulen",
      "Dijkstra", "Smeets", "Hermans", "Kramer", "Timmermans", "Verbeek");
// The Dutch and Flemish row has no C or D list. Place names here come from the A and B pieces
// only, e.g. "Oost" + "hoven".
LISTA(nlA, "Al", "Amers", "Brede", "Gro", "Hil", "Lee", "Oost", "Rijn", "Vel", "Zuid", "Heem", "Hoog", "Mid",
      "Wijde", "Ber", "Schal");
LISTA(nlB, "dam", "drecht", "hoven", "veen", "wijk", "meer", "stad", "horst", "burg", "kerk", "voort", "sum",
      "hem", "dijk", "lingen");
constexpr Padrao nlP[] = {
    {"Voetbalvereniging {c}", "VV {c}"}, {"Football Club {c}", "FC {c}"},
    {"Sportclub {c}", "SC {c}"},          {"{c} Boys", "{c} Boys"},
    {"Sportvereniging {c}", "SV {c}"},    {"Racing {c}", "Racing {c}"},
    {"Sporting {c}", "Sporting {c}"},     {"Koninklijke {c} SK", "{c} SK"},
};
LISTA(nlE, "Sportpark {c}", "{s} Stadion", "Stadion {c}", "Sportpark De {s}");

// ---- Russian, Ukrainian, Bulgarian ----
LISTA(ruN, "Aleksandr", "Aleksei", "Andrei", "Anton", "Artem", "Boris", "Denis", "Dmitri", "Evgeni", "Fedor",
      "Igor", "Ilya", "Ivan", "Kirill", "Konstantin", "Maksim", "Mikhail", "Nikita", "Nikolai", "Oleg",
      "Pavel", "Roman", "Ruslan", "Sergei", "Stanislav", "Vadim", "Valeri", "Viktor", "Vitali", "Vladimir",
      "Yuri", "Georgi", "Vasili", "Stepan", "Taras", "Bogdan");
LISTA(ruS, "Antonov", "Belov", "Bondarenko", "Borisov", "Dmitriev", "Egorov", "Fedorov", "Gavrilov",
      "Grigoriev", "Ivanov", "Karpov", "Kovalenko", "Kozlov", "Krylov", "Kuznetsov", "Lebedev", "Makarov",
      "Medvedev", "Melnik", "Mironov", "Morozov", "Nikitin", "Novikov", "Orlov", "Pavlov", "Petrenko",
      "Popov", "Romanov", "Semenov", "Shevchuk", "Smirnov", "Sokolov", "Stepanov", "Tarasov", "Tkachenko",
      "Volkov", "Vorobiev", "Zaitsev", "Zhukov", "Savchenko", "Gusev", "Frolov", "Titov", "Baranov",
      "Kiselev", "Ryabov", "Yakovlev");
// proibidos holds "Belo" + "gorod" as "Belogorod", a join of this list and ruB.
LISTA(ruA, "Belo", "Novo", "Krasno", "Zeleno", "Staro", "Svetlo", "Yasno", "Sosno", "Kamen", "Lesno",
      "Rechno", "Gorno", "Dubro", "Berezo", "Lipo");
LISTA(ruB, "gorsk", "grad", "polye", "slavl", "vka", "vodsk", "pol", "gorod", "retsk", "ozersk", "mirsk");
constexpr Padrao ruP[] = {
    {"Futbolny Klub {c}", "FK {c}"},   {"Dinamo {c}", "Dinamo {c}"},     {"Lokomotiv {c}", "Lokomotiv {c}"},
    {"Torpedo {c}", "Torpedo {c}"},    {"Metallurg {c}", "Metallurg {c}"}, {"Spartak {c}", "Spartak {c}"},
    {"Khimik {c}", "Khimik {c}"},      {"Zvezda {c}", "Zvezda {c}"},     {"Neftyanik {c}", "Neftyanik {c}"},
};
LISTA(ruE, "Stadion {c}", "Tsentralny Stadion {c}", "Stadion {s}", "Arena {c}");

// ---- South Slavic ----
LISTA(yuN, "Aleksandar", "Bojan", "Branko", "Darko", "Dejan", "Dragan", "Filip", "Goran", "Igor", "Ivan",
      "Ivica", "Josip", "Luka", "Marko", "Milan", "Miloš", "Mladen", "Nemanja", "Nikola", "Ognjen",
      "Petar", "Predrag", "Stefan", "Stjepan", "Tomislav", "Uroš", "Vladimir", "Zoran", "Zlatko", "Dario",
      "Mario", "Ante", "Edin", "Haris", "Vedran", "Srdan");
// Letters outside the two-byte block that normaliza folds (for example "Š" and "Ž") are copied
// unchanged by normaliza. Case differences in them therefore survive folding.
LISTA(yuS, "Babic", "Bašic", "Bogdanovic", "Markovic", "Jovanovic", "Petrovic", "Nikolic", "Ilic",
      "Pavlovic", "Stojanovic", "Kovacevic", "Radovanovic", "Lukic", "Popovic", "Simic", "Tomic", "Vukovic",
      "Živkovic", "Kneževic", "Juric", "Horvat", "Kovac", "Novak", "Grgic", "Mlinar", "Radic", "Savic",
      "Mitrovic", "Vidovic", "Brkic", "Hadžic", "Delic", "Krstic", "Obradovic", "Pejic", "Šaric",
      "Bešlic", "Cvetkovic", "Rakic", "Vulic");
LISTA(yuA, "Kral", "Zlat", "Ras", "Bor", "Vel", "Lip", "Dub", "Slav", "Vis", "Prel", "Jas", "Gor", "Lug");
LISTA(yuB, "ovac", "ica", "ina", "evac", "ane", "ište", "ovci", "ani", "ovo", "jevo");
// yuC words are adjectives placed before a yuD noun ("Novi" and "Vrh"), the reverse of the
// Portuguese order where the D word follows.
LISTA(yuC, "Novi", "Stari", "Zlatni", "Gornji", "Donji", "Veliki", "Mali");
LISTA(yuD, "Vrh", "Dol", "Potok", "Breg", "Izvor", "Kamen", "Gaj", "Jarak", "Lug");
constexpr Padrao yuP[] = {
    {"Fudbalski Klub {c}", "FK {c}"},  {"Nogometni Klub {c}", "NK {c}"},  {"Rudar {c}", "Rudar {c}"},
    {"Sloga {c}", "Sloga {c}"},        {"Jedinstvo {c}", "Jedinstvo {c}"}, {"Radnicki {c}", "Radnicki {c}"},
    {"Mladost {c}", "Mladost {c}"},    {"Napredak {c}", "Napredak {c}"},
};
LISTA(yuE, "Stadion {c}", "Gradski Stadion {c}", "Stadion {s}", "Stadion pod {c}");

// ---- West Slavic (Polish, Czech, Slovak) ----
LISTA(plN, "Adam", "Bartosz", "Damian", "Daniel", "Dawid", "Grzegorz", "Jakub", "Jan", "Kamil", "Karol",
      "Krzysztof", "Lukasz", "Maciej", "Marcin", "Mariusz", "Mateusz", "Michal", "Pawel", "Piotr", "Rafal",
      "Robert", "Sebastian", "Szymon", "Tomasz", "Wojciech", "Jirí", "Petr", "Tomáš", "Ondrej", "Martin",
      "Lukáš", "Pavel", "Marek", "Miroslav", "Vladimír", "Jaroslav", "Milan", "Peter");
// Czech and Slovak surnames with "ý", "á" and "í" fold to plain letters in normaliza. Those with
// "ž", "š" or "č" do not, because those letters use other lead bytes.
LISTA(plS, "Adamczyk", "Bielecki", "Dabrowski", "Duda", "Gorski", "Jankowski", "Kaczmarek", "Kowalczyk",
      "Kowalski", "Kozlowski", "Krawczyk", "Majewski", "Mazur", "Michalski", "Nowak", "Nowicki",
      "Olszewski", "Pawlak", "Sikora", "Sobczak", "Wieczorek", "Wojcik", "Zajac", "Zielinski", "Blažek",
      "Cerný", "Dvorák", "Horák", "Hruška", "Jelínek", "Kolár", "Král", "Kratochvíl", "Kucera",
      "Novotný", "Pokorný", "Procházka", "Svoboda", "Urban", "Veselý", "Zeman", "Šimek", "Hudák", "Baláž");
LISTA(plA, "Bialo", "Zielo", "Stara", "Nowa", "Czerwo", "Jablo", "Wolno", "Lesno", "Brzezo", "Dobro", "Horno",
      "Bystro");
// proibidos holds "Borovo" from the South Slavic pieces "Bor" + "ovo". No West Slavic join is
// listed there, so every plA and plB join passes nomeproibido unless it equals another entry.
LISTA(plB, "gora", "wice", "pole", "szyn", "nice", "brzeg", "las", "wola", "ves", "dolin", "hrad", "lesie",
      "mosty");
constexpr Padrao plP[] = {
    {"Klub Sportowy {c}", "KS {c}"}, {"Górnik {c}", "Górnik {c}"},   {"Polonia {c}", "Polonia {c}"},
    {"Slavia {c}", "Slavia {c}"},    {"Slovan {c}", "Slovan {c}"},   {"Baník {c}", "Baník {c}"},
    {"Sparta {c}", "Sparta {c}"},    {"Football Club {c}", "FC {c}"}, {"Victoria {c}", "Victoria {c}"},
};
LISTA(plE, "Stadion Miejski {c}", "Stadion {c}", "Stadion {s}", "Mestský Štadión {c}");

// ---- Scandinavian and Finnish ----
LISTA(scN, "Anders", "Andreas", "Björn", "Christian", "Daniel", "Emil", "Erik", "Fredrik", "Gustav", "Henrik",
      "Jesper", "Johan", "Jonas", "Kasper", "Kristian", "Lars", "Magnus", "Martin", "Mathias", "Mikael",
      "Mads", "Nicklas", "Ola", "Olof", "Oskar", "Per", "Rasmus", "Sebastian", "Simon", "Stefan", "Thomas",
      "Tobias", "Ulrik", "Viktor", "Jon", "Gunnar", "Sigurd", "Eirik", "Aron", "Jari", "Mikko", "Teemu");
LISTA(scS, "Andersson", "Berg", "Berglund", "Bergström", "Dahl", "Eklund", "Eriksson", "Forsberg",
      "Gustafsson", "Hansen", "Hedlund", "Holm", "Jakobsen", "Johansson", "Karlsson", "Larsen", "Lindberg",
      "Lindqvist", "Lund", "Lundgren", "Madsen", "Magnusson", "Mikkelsen", "Nielsen", "Nilsson", "Nyberg",
      "Olsen", "Pedersen", "Persson", "Rasmussen", "Sandberg", "Sjöberg", "Solberg", "Strand", "Sørensen",
      "Svensson", "Thomsen", "Wallin", "Haugen", "Gunnarsson", "Sigurdsson", "Virtanen", "Korhonen",
      "Nieminen");
// proibidos holds "Sand" + "vik" as "Sandvik", a join of this list with scB.
LISTA(scA, "Ek", "Björk", "Lind", "Sand", "Stor", "Lill", "Söder", "Vik", "Fjell", "Dal", "Strand", "Hav",
      "Berg", "Sol", "Gran", "Ask");
LISTA(scB, "by", "vik", "holm", "berg", "dal", "sund", "stad", "havn", "näs", "fors", "lund", "ås", "hamn",
      "vall", "torp", "rud");
constexpr Padrao scP[] = {
    {"{c} Idrottsförening", "{c} IF"}, {"IFK {c}", "IFK {c}"},           {"{c} Bollklubb", "{c} BK"},
    {"{c} Fotbollförening", "{c} FF"}, {"{c} Idrettslag", "{c} IL"},    {"{c} Boldklub", "{c} BK"},
    {"{c} Fotballklubb", "{c} FK"},    {"Football Club {c}", "FC {c}"},
};
// "{c}vallen" attaches the suffix to the marker with no space, so the result is one word.
LISTA(scE, "{c} Stadion", "{c} Idrottsplats", "{c}vallen", "{s} Arena");

// ---- Turkish (letters outside Windows-1252 are written plain) ----
LISTA(trN, "Ahmet", "Ali", "Burak", "Can", "Cem", "Emre", "Emin", "Erkan", "Fatih", "Gökhan", "Hakan",
      "Hasan", "Hüseyin", "Kaan", "Kemal", "Mehmet", "Murat", "Mustafa", "Necati", "Okan", "Onur", "Orhan",
      "Ozan", "Selçuk", "Serkan", "Sinan", "Tolga", "Umut", "Volkan", "Yasin", "Yusuf", "Zafer", "Bülent",
      "Caner", "Deniz", "Ersin", "Levent", "Oguz", "Ömer", "Semih");
LISTA(trS, "Acar", "Aksoy", "Altun", "Arslan", "Aslan", "Aydin", "Balci", "Bulut", "Çelik", "Demir", "Dogan",
      "Duman", "Erdem", "Erol", "Güler", "Günes", "Kaya", "Keskin", "Kiliç", "Koç", "Korkmaz", "Kurt",
      "Metin", "Öztürk", "Özdemir", "Polat", "Sahin", "Sezer", "Tekin", "Tunç", "Uysal", "Yalçin", "Yavuz",
      "Yildiz", "Yilmaz", "Yücel", "Ekinci", "Karaca", "Çetin", "Bozkurt", "Önal", "Taskin", "Ergin");
LISTA(trA, "Kara", "Yeni", "Eski", "Bey", "Göl", "Kiz", "Sari", "Çam", "Gök", "Kum", "Tas", "Ulu", "Ak");
LISTA(trB, "köy", "dere", "tepe", "ova", "pinar", "su", "kent", "yurt", "kaya", "köprü", "alan", "bel", "dag",
      "ören");
// "{c}spor" builds the suffix straight onto the marker. The short form of "{c} Belediyespor" ends
// in an abbreviation with a full stop.
constexpr Padrao trP[] = {
    {"{c}spor Kulübü", "{c}spor"},     {"{c} Gençlikspor", "{c} Gençlik"}, {"{c} Belediyespor", "{c} Bld."},
    {"{c} Idman Yurdu", "{c} IY"},     {"{c} Gücü", "{c} Gücü"},           {"{c} Futbol Kulübü", "{c} FK"},
    {"{c}spor Kulübü", "{c}spor"},
};
LISTA(trE, "{c} Stadyumu", "{c} Sehir Stadyumu", "{s} Stadyumu");

// ---- Arabic and Persian ----
LISTA(arN, "Ahmed", "Ali", "Abdullah", "Fahad", "Faisal", "Hassan", "Hamza", "Hussein", "Ibrahim", "Karim",
      "Khalid", "Mahmoud", "Majed", "Mohammed", "Mustafa", "Nasser", "Omar", "Rami", "Saad", "Saeed", "Salem",
      "Sami", "Tarek", "Walid", "Yasser", "Youssef", "Ziad", "Bilal", "Adel", "Amr", "Hicham", "Mehdi",
      "Nabil", "Rachid", "Sofiane", "Yacine", "Reza", "Said");
LISTA(arS, "Al-Harbi", "Al-Otaibi", "Al-Qahtani", "Al-Ghamdi", "Al-Shehri", "Al-Dosari", "Al-Mutairi",
      "Al-Zahrani", "Al-Amri", "Haddad", "Khalil", "Mansour", "Saleh", "Hamdi", "Farouk", "Shawky", "Ghanem",
      "Aziz", "Belkacem", "Bensaid", "Boudjema", "Cherif", "El Amrani", "El Idrissi", "Benali", "Ouali",
      "Hamadi", "Jaziri", "Trabelsi", "Rezaei", "Karimi", "Hosseini", "Moradi", "Abbas", "Zaki", "Fathi",
      "Kamal", "Yassin", "Darwish", "Hamed");
// Very short two-letter stems paired with arB endings give names like "Sha" + "rif". They are used
// with no separator.
LISTA(arA, "Sha", "Ka", "Ma", "Ra", "Za", "Ta", "Ha", "Ba", "Fa", "Du");
LISTA(arB, "rif", "bar", "lah", "dira", "mara", "sira", "wiya", "dan", "kar", "hiba", "nun", "fiya");
// arC words come first and arD words follow after a space, e.g. "Wadi" and "Nour".
LISTA(arC, "Wadi", "Bir", "Ras", "Jebel", "Ain", "Tel", "Qasr", "Bab");
LISTA(arD, "Zahra", "Nour", "Safa", "Rimal", "Nakhil", "Salam", "Hadid", "Marjan", "Sahel", "Qamar", "Sahra",
      "Yasmin", "Fajr", "Warda", "Tahir");
constexpr Padrao arP[] = {
    {"Nadi {c}", "{c}"},                {"Al {c} Club", "Al {c}"},       {"Ittihad {c}", "Ittihad {c}"},
    {"Shabab {c}", "Shabab {c}"},       {"Nahda {c}", "Nahda {c}"},      {"Club Sportif {c}", "CS {c}"},
    {"Ahli {c}", "Ahli {c}"},           {"Wifaq {c}", "Wifaq {c}"},
};
LISTA(arE, "Stade {c}", "{c} Stadium", "{p} Stadium", "Stade {p}");

// ---- Japanese ----
LISTA(jaN, "Hiroshi", "Takashi", "Kenji", "Daisuke", "Yuto", "Yuki", "Kazuki", "Ryota", "Shota", "Naoki",
      "Tomoya", "Yusuke", "Takumi", "Kenta", "Sho", "Koji", "Masato", "Satoshi", "Hayato", "Ryo", "Tatsuya",
      "Yosuke", "Genki", "Atsushi", "Kohei", "Hiroki", "Kaito", "Junya");
// Japanese names here are in given-name-then-surname order, unlike the Korean and Chinese blocks.
LISTA(jaS, "Tanaka", "Suzuki", "Takahashi", "Watanabe", "Ito", "Yamamoto", "Nakamura", "Kobayashi", "Kato",
      "Yoshida", "Yamada", "Sasaki", "Yamaguchi", "Matsumoto", "Inoue", "Kimura", "Hayashi", "Shimizu",
      "Mori", "Ikeda", "Hashimoto", "Ishikawa", "Ogawa", "Fujita", "Okada", "Goto", "Hasegawa", "Murakami",
      "Kondo", "Sakamoto", "Aoki", "Nishimura", "Fukuda", "Ota", "Okamoto", "Takeda", "Ueda", "Morita");
// Stems and endings join in romaji, e.g. "Kita" + "hama".
LISTA(jaA, "Kita", "Minami", "Higashi", "Nishi", "Taka", "Naka", "Kawa", "Yama", "Hana", "Sakura", "Aoi",
      "Midori", "Shira", "Asa", "Mizu", "Tsuru");
LISTA(jaB, "mori", "hama", "shima", "sawa", "oka", "gawa", "zaki", "hara", "no", "yama", "bashi", "da",
      "ta");
// Japanese, Korean and Chinese patterns use English nicknames ("{c} Blaze", "{c} Tigers") rather
// than local-language club words.
constexpr Padrao jaP[] = {
    {"{c} Football Club", "{c} FC"}, {"{c} Blaze", "{c} Blaze"},     {"{c} Waves", "{c} Waves"},
    {"{c} Storm", "{c} Storm"},      {"{c} Falcons", "{c} Falcons"}, {"{c} Phoenix", "{c} Phoenix"},
};
LISTA(jaE, "{c} Stadium", "{c} Athletic Park", "{c} Sports Park");

// ---- Korean (family name first) ----
LISTA(koN, "Min-jun", "Ji-hoon", "Seung-woo", "Hyun-woo", "Dong-hyun", "Jae-won", "Sung-min", "Young-jae",
      "Tae-hee", "Sang-ho", "Jin-su", "Kyung-min", "Woo-jin", "Chan-ho", "Hyo-jun", "Joon-ho", "Byung-chul",
      "Dae-sung", "Ki-hyun", "Seok-ju");
LISTA(koS, "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han", "Oh", "Seo",
      "Shin", "Kwon", "Hwang", "Ahn", "Song", "Yoo", "Hong", "Jeon", "Ko", "Moon", "Yang", "Son", "Bae",
      "Baek", "Heo", "Nam", "Noh");
// Korean stems and endings are single syllables, so a join like "Dae" + "jeon" gives a
// two-syllable name. proibidos lists "Daejeon" and "Jeonju" only as whole words, so other joins
// are not refused.
LISTA(koA, "Han", "Dae", "Geum", "Nam", "Seo", "Dong", "Jin", "Ye", "Song", "Sin", "Mok", "Hae");
LISTA(koB, "san", "won", "cheon", "do", "gang", "pyeong", "yang", "dong", "po", "rim", "gok");
constexpr Padrao koP[] = {
    {"{c} Football Club", "{c} FC"}, {"{c} Citizen", "{c} Citizen"}, {"{c} Tigers", "{c} Tigers"},
    {"{c} Royals", "{c} Royals"},    {"{c} Mariners", "{c} Mariners"},
};
LISTA(koE, "{c} Stadium", "{c} Sports Complex");

// ---- Chinese (family name first) ----
LISTA(zhN, "Wei", "Lei", "Jun", "Hao", "Peng", "Bo", "Jian", "Tao", "Yang", "Long", "Chen", "Feng", "Qiang",
      "Ming", "Kai", "Xin", "Yu", "Zhen", "Hui", "Jie", "Yong", "Gang", "Liang", "Bin", "Zhiwei", "Haoran",
      "Zihao", "Jiahao", "Tianyi");
LISTA(zhS, "Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Huang", "Zhao", "Wu", "Zhou", "Xu", "Sun", "Ma",
      "Zhu", "Hu", "Guo", "He", "Gao", "Lin", "Luo", "Zheng", "Liang", "Xie", "Song", "Tang", "Han",
      "Deng", "Cao", "Peng");
LISTA(zhA, "Jin", "Long", "Hua", "Xin", "Yun", "Bai", "Qing", "Dong", "Shan", "Feng", "Xi", "Lan");
LISTA(zhB, "zhou", "men", "yang", "ling", "kou", "ning", "cheng", "du", "jiang", "ping", "quan", "yuan");
constexpr Padrao zhP[] = {
    {"{c} Football Club", "{c} FC"}, {"{c} Tigers", "{c} Tigers"}, {"{c} Phoenix", "{c} Phoenix"},
    {"{c} Lions", "{c} Lions"},      {"{c} Stars", "{c} Stars"},
};
LISTA(zhE, "{c} Stadium", "{c} Sports Centre");

// ---- Sub-Saharan Africa ----
LISTA(afN, "Samuel", "Emmanuel", "Daniel", "Joseph", "Moses", "Isaac", "Kwame", "Kofi", "Yaw", "Kwabena",
      "Chinedu", "Obinna", "Emeka", "Ikechukwu", "Tunde", "Segun", "Babatunde", "Amadou", "Moussa",
      "Ibrahima", "Mamadou", "Cheikh", "Ousmane", "Sékou", "Lamine", "Serge", "Jean", "Patrice", "Aristide",
      "Thabo", "Sipho", "Bongani", "Tendai", "Tafadzwa", "Godfrey", "Patrick", "Brian", "Victor", "Stephen");
// Surnames from several regions of the continent share this single row. A name picked from it is
// not tied to any one country beyond the language chosen by idiomapais.
LISTA(afS, "Mensah", "Owusu", "Asante", "Appiah", "Osei", "Adjei", "Danso", "Okafor", "Okonkwo", "Eze", "Nwosu",
      "Adeyemi", "Balogun", "Ogunleye", "Afolabi", "Diallo", "Traoré", "Koné", "Camara", "Cissé", "Diop",
      "Ndiaye", "Sow", "Keita", "Coulibaly", "Bamba", "Kouassi", "Nkosi", "Dlamini", "Mokoena", "Moyo",
      "Banda", "Phiri", "Mwale", "Tembo", "Otieno", "Ochieng", "Kamau", "Mugisha", "Onyango", "Ekambi",
      "Mbarga", "Etoundi", "Abena", "Sangare", "Tshabalala");
LISTA(afA, "Aba", "Ada", "Ako", "Bama", "Kaba", "Kolo", "Lamu", "Mbo", "Nko", "Oku", "Ulu", "Zama", "Ifa",
      "Keta", "Mpo", "Sibu");
LISTA(afB, "kuma", "bara", "dugu", "wale", "nde", "ngo", "soko", "lolo", "mbe", "sasi", "tenga", "we", "gbe",
      "zi");
// French-style pairs ("Association Sportive {c}" to "AS {c}") sit beside English ones in the same
// array.
constexpr Padrao afP[] = {
    {"{c} United", "{c} United"},    {"{c} Stars", "{c} Stars"},   {"{c} Rangers", "{c} Rangers"},
    {"Association Sportive {c}", "AS {c}"}, {"{c} Football Club", "{c} FC"}, {"{c} Warriors", "{c} Warriors"},
    {"{c} City", "{c} City"},        {"Union Sportive {c}", "US {c}"}, {"{c} Lions", "{c} Lions"},
};
LISTA(afE, "{c} Stadium", "Stade {c}", "{p} Stadium", "Stade {p}");

// ---- Greek ----
LISTA(grN, "Giorgos", "Dimitris", "Nikos", "Kostas", "Giannis", "Vasilis", "Christos", "Panagiotis", "Thanasis",
      "Stelios", "Michalis", "Sotiris", "Lefteris", "Alexandros", "Spyros", "Manolis", "Petros", "Andreas",
      "Stavros", "Theodoros", "Marios", "Antonis", "Kyriakos", "Pavlos");
LISTA(grS, "Papadopoulos", "Georgiou", "Nikolaidis", "Dimitriou", "Ioannou", "Vasileiou", "Karagiannis",
      "Christodoulou", "Athanasiou", "Michailidis", "Oikonomou", "Antoniou", "Makris", "Pappas", "Kotsis",
      "Lazaridis", "Petridis", "Stavrou", "Tsakiris", "Zervas", "Alexiou", "Kyriakou", "Theodorou",
      "Panagiotou", "Sotiriou", "Mavridis");
// Stems end in a vowel and grB endings start with a consonant, e.g. "Kala" + "kastro".
LISTA(grA, "Kala", "Thera", "Argo", "Lefka", "Ira", "Kefa", "Xylo", "Lago", "Pyrgo", "Meso", "Chryso");
LISTA(grB, "kastro", "polis", "chori", "nisi", "limni", "vouno", "kampos", "petra", "kori", "lia");
constexpr Padrao grP[] = {
    {"Athlitikos Omilos {c}", "AO {c}"}, {"{c} FC", "{c}"},             {"Asteras {c}", "Asteras {c}"},
    {"Atromitos {c}", "Atromitos {c}"},  {"Doxa {c}", "Doxa {c}"},      {"Ethnikos {c}", "Ethnikos {c}"},
    {"Apollon {c}", "Apollon {c}"},
};
LISTA(grE, "Gipedo {c}", "Stadio {p}", "Dimotiko Stadio {c}");

// ---- Romanian ----
LISTA(roN, "Alexandru", "Andrei", "Adrian", "Bogdan", "Catalin", "Cosmin", "Cristian", "Daniel", "Dorin",
      "Florin", "Gabriel", "George", "Ionut", "Lucian", "Marius", "Mihai", "Ovidiu", "Razvan", "Sorin",
      "Stefan", "Tudor", "Valentin", "Vlad", "Victor", "Costel", "Dragos", "Nicolae", "Petru", "Radu");
LISTA(roS, "Popescu", "Ionescu", "Popa", "Dumitrescu", "Stoica", "Stan", "Gheorghe", "Constantin", "Rusu",
      "Munteanu", "Matei", "Ciobanu", "Lazar", "Moldovan", "Dinu", "Barbu", "Nistor", "Florea", "Toma",
      "Tudose", "Voicu", "Preda", "Manea", "Neagu", "Dobre", "Enache", "Oprea", "Sandu", "Mocanu",
      "Cojocaru", "Vasilescu");
// Romanian names are written without diacritics, so normaliza leaves them unchanged apart from
// lower-casing.
LISTA(roA, "Cor", "Tar", "Vas", "Dor", "Sal", "Buz", "Bis", "Lup", "Vin", "Cris");
LISTA(roB, "esti", "ova", "ani", "eni", "aia", "ita", "ovat", "isor");
// roC words are feminine nouns and roD words feminine adjectives ("Valea" and "Verde"), placed in
// that order.
LISTA(roC, "Valea", "Piatra", "Curtea", "Poiana", "Lunca");
LISTA(roD, "Verde", "Noua", "Alba", "Mica", "Rosie", "Lunga", "Seaca", "Frumoasa");
constexpr Padrao roP[] = {
    {"Fotbal Club {c}", "FC {c}"},  {"Clubul Sportiv {c}", "CS {c}"}, {"Unirea {c}", "Unirea {c}"},
    {"Progresul {c}", "Progresul {c}"}, {"Gloria {c}", "Gloria {c}"}, {"Sportul {c}", "Sportul {c}"},
};
LISTA(roE, "Stadionul {c}", "Stadionul Municipal {c}", "Stadionul {p}");

// ---- Hungarian ----
LISTA(huN, "Ádám", "Attila", "Balázs", "Bence", "Dániel", "Dávid", "Gábor", "Gergely", "István", "János",
      "Krisztián", "László", "Márk", "Máté", "Norbert", "Péter", "Richárd", "Roland", "Sándor", "Tamás",
      "Zoltán", "Zsolt", "Csaba", "Ferenc", "Imre", "Levente", "Tibor", "Viktor");
// "Nagy" and "Fehér" appear both here and in huA. The arrays are separate, so a surname can also
// show up as a place stem.
LISTA(huS, "Nagy", "Kovács", "Tóth", "Szabó", "Horváth", "Varga", "Kiss", "Molnár", "Németh", "Farkas",
      "Balogh", "Papp", "Takács", "Juhász", "Lakatos", "Mészáros", "Oláh", "Rácz", "Fekete", "Szilágyi",
      "Török", "Fehér", "Gál", "Pintér", "Vass", "Bodnár", "Szücs", "Lengyel", "Magyar");
LISTA(huA, "Bala", "Kis", "Nagy", "Sár", "Szent", "Fehér", "Tisza", "Duna", "Hegy", "Vár", "Mezö", "Bükk");
LISTA(huB, "falva", "háza", "hely", "szeg", "keszi", "berény", "lak", "telek", "halom", "kút", "szállás");
// Full forms put the marker first ("{c} Sportegyesület"), and the short forms keep that order
// ("{c} SE").
constexpr Padrao huP[] = {
    {"{c} Football Club", "{c} FC"}, {"{c} Sportegyesület", "{c} SE"}, {"{c} Torna Egylet", "{c} TE"},
    {"{c} Vasas", "{c} Vasas"},      {"{c} Haladás", "{c} Haladás"},
};
LISTA(huE, "{c} Stadion", "{p} Stadion", "{c} Sporttelep");

// ---- Georgian ----
LISTA(kaN, "Giorgi", "Levan", "Davit", "Irakli", "Zurab", "Nika", "Lasha", "Otar", "Tornike", "Jaba",
      "Vakhtang", "Shota", "Mikheil", "Aleksandre", "Gocha", "Beka", "Luka", "Guram", "Temur", "Archil");
LISTA(kaS, "Beridze", "Kapanadze", "Gelashvili", "Lomidze", "Tsiklauri", "Mchedlishvili", "Jgenti",
      "Chkhaidze", "Abashidze", "Gogoladze", "Kiknadze", "Meladze", "Tabatadze", "Nozadze", "Javakhishvili",
      "Gorgadze", "Makharadze", "Shengelia", "Japaridze", "Chikovani", "Katamadze");
// kaA and kaB are the smallest stem and ending lists, giving 9 × 8 = 72 possible joins.
LISTA(kaA, "Tela", "Khashu", "Laso", "Mtkva", "Dzhva", "Sach", "Tsnor", "Kveda", "Zemo");
LISTA(kaB, "leti", "lauri", "tubo", "ani", "vari", "eti", "kheti", "uri");
constexpr Padrao kaP[] = {
    {"Football Club {c}", "FC {c}"}, {"Dinamo {c}", "Dinamo {c}"}, {"Torpedo {c}", "Torpedo {c}"},
    {"Spartaki {c}", "Spartaki {c}"}, {"Merani {c}", "Merani {c}"},
};
LISTA(kaE, "Stadioni {c}", "Tsentraluri Stadioni {c}", "Stadioni {p}");

// ---- Everyone else ----
LISTA(geN, "Adam", "Ali", "Amir", "Andre", "Anton", "Arif", "Ben", "Daniel", "David", "Dino", "Eli", "Hadi",
      "Ivan", "Jonas", "Karl", "Leo", "Marco", "Mark", "Nico", "Omar", "Paolo", "Rafi", "Sami", "Tomas",
      "Victor", "Arjun", "Budi", "Rizal", "Anan", "Minh");
// The last row of tabela. It mixes names from several regions and has no C or D lists.
LISTA(geS, "Abel", "Adler", "Bano", "Castel", "Darin", "Elias", "Farin", "Garra", "Halim", "Jora", "Kasem",
      "Lorin", "Marek", "Nadim", "Orsi", "Quinn", "Rosen", "Salim", "Tarin", "Ulloa", "Wendel", "Zafar",
      "Amani", "Corin", "Dagan", "Eskin", "Santoso", "Reyes", "Sharma", "Tran");
LISTA(geA, "Alba", "Bel", "Cor", "Dor", "El", "Fal", "Gar", "Hel", "Kar", "Lor", "Mar", "Nor", "Sol", "Tor");
LISTA(geB, "ia", "on", "ena", "ium", "ora", "ista", "ek", "is", "ovo", "anta");
// Includes "Sporting {c}" and "Atlético {c}". proibidos holds "Sporting" and "Atlético Mineiro",
// but a name is refused only when it equals an entry, not when it contains one.
constexpr Padrao geP[] = {
    {"{c} Football Club", "{c} FC"}, {"Sporting {c}", "Sporting {c}"}, {"{c} United", "{c} United"},
    {"Atlético {c}", "Atlético {c}"}, {"{c} Stars", "{c} Stars"},
};
LISTA(geE, "{c} Stadium", "{p} Stadium", "{c} National Ground");

// Holds one element because standard C++ has no zero-length arrays. The element is never counted,
// since nada reports length 0.
constexpr const char* kVazia[] = {""};
// Fills the fifth and sixth slots of the 17 tabela rows that have no C or D list. Anything reading
// those slots sees a count of 0.
constexpr Lista nada{kVazia, 0};

// Brazilian one-word names: invented nicknames, not anyone's.
LISTA(apelidos, "Tavinho", "Betão", "Lelo", "Quinzinho", "Tonhão", "Pitoco", "Biro", "Neco", "Cacá", "Tatá",
      "Ruço", "Maninho", "Tiziu", "Fumaça", "Bolacha", "Xandão", "Dedé Paz", "Zé Bento", "Tico Lima",
      "Nelsinho", "Gabiru", "Carlão", "Lucão", "Guto", "Binho", "Dodô Rocha", "Fabinho Paz", "Marquinho",
      "Toninho", "Naldo Ramos", "Téo", "Jajá", "Celinho", "Robertão", "Ditinho", "Zezinho", "Pablito",
      "Tuta Rocha", "Vavá Neto", "Tinga Leal", "Pirulito", "Baiano Reis", "Léo Cunha", "Gaúcho Paz",
      "Ceará", "Mineiro Lopes", "Paraíba", "Tchê", "Bruninho", "Serginho Paz");

// ---- Names that must never come out ----
LISTA(proibidos,
      // real clubs and towns that carry one
      "Porto Alegre", "Campo Grande", "Ponte Preta", "Vila Nova", "Rio Branco", "Santa Cruz", "São Paulo",
      "Santos", "Guarani", "Flamengo", "Fluminense", "Botafogo", "Vasco", "Palmeiras", "Corinthians",
      "Cruzeiro", "Grêmio", "Internacional", "Bahia", "Vitória", "Sport", "Náutico", "Coritiba", "Paraná",
      "Figueirense", "Avaí", "Goiás", "Atlético Mineiro", "Atlético Paranaense", "Portuguesa", "Juventude",
      "Criciúma", "Joinville", "Ceará", "Fortaleza", "Remo", "Paysandu", "América", "Ituano", "Mogi Mirim",
      "Bragantino", "Tupi", "Boa Esporte", "Volta Redonda", "Serra Dourada", "Vila Real", "Barra Mansa",
      "Ribeirão Preto", "Itabaiana", "Ipatinga", "Uberaba", "Caxias", "Brasil",
      "Benfica", "Porto", "Sporting", "Braga", "Guimarães", "Boavista", "Marítimo", "Nacional", "Olhanense",
      "Académica", "Belenenses", "Estoril", "Paços de Ferreira", "Rio Ave", "Gil Vicente", "Feirense",
      "Boca Juniors", "River Plate", "Independiente", "Racing", "San Lorenzo", "Huracán", "Vélez Sarsfield",
      "Estudiantes", "Lanús", "Banfield", "Peñarol", "Danubio", "Defensor", "Cerro", "Cerro Largo",
      "Olimpia", "Cerro Porteño", "Libertad", "Colo-Colo", "Universidad de Chile", "Millonarios",
      "Santa Fe", "Barcelona", "Real Madrid", "Valencia", "Sevilla", "Villarreal", "Zaragoza", "Zaragosa",
      "Getafe", "Málaga", "Osasuna", "Mallorca", "Deportivo", "Celta", "Espanyol", "Betis", "Granada",
      "Almería", "Tigres", "Monterrey", "Pachuca", "Toluca", "Chivas", "Cruz Azul", "Puebla", "Santos Laguna",
      "Arsenal", "Chelsea", "Liverpool", "Everton", "Tottenham", "Fulham", "Burnley", "Bradford", "Blackburn",
      "Blackpool", "Bolton", "Wigan", "Stoke", "Sunderland", "Newcastle", "Southampton", "Northampton",
      "Ashford", "Redbridge", "Stockton", "Thornbury", "Whitby", "Stanley", "Yarmouth", "Whitley",
      "Clayton", "Kingsbury", "Bradley", "Stanford", "Woodford", "Halton", "Fairford", "Melbury",
      "Wilton", "Langley", "Marlow", "Oakham", "Redditch", "Hartlepool", "Brentford", "Watford", "Stockport",
      "Oldham", "Rotherham", "Wycombe", "Gillingham", "Colchester", "Ipswich", "Norwich", "Reading",
      "Juventus", "Milan", "Inter", "Roma", "Lazio", "Napoli", "Fiorentina", "Torino", "Genoa", "Sampdoria",
      "Udinese", "Parma", "Bologna", "Atalanta", "Castelfranco", "Montebello", "Villafranca",
      "Bayern", "Schalke", "Wolfsburg", "Oberhausen", "Waldhof", "Steinbach", "Neustadt", "Altenburg",
      "Rosenheim", "Hoffenheim", "Freiburg", "Augsburg", "Kirchheim", "Bergheim", "Rosenberg",
      "Olympique", "Monaco", "Lille", "Lyon", "Marseille", "Bordeaux", "Nantes", "Belfort", "Rochefort",
      "Beaumont", "Montval", "Valmont",
      "Ajax", "Feyenoord", "PSV", "Eindhoven", "Dordrecht", "Haarlem", "Veendam", "Westerlo", "Zandvoort",
      "Heerenveen", "Twente", "Oosterhout", "Veenendaal", "Helmond", "Hilversum",
      "Krasnodar", "Krasnoyarsk", "Belogorod", "Rostov", "Zenit", "CSKA", "Radnik", "Borovo", "Partizan",
      "Crvena Zvezda", "Hajduk", "Dinamo Zagreb", "Slavia Praha", "Sparta Praha", "Legia", "Wisla",
      "Lech", "Sandvik", "Ålborg", "Aalborg", "Norrköping", "Kalmar", "Malmö", "Rosenborg", "Brøndby",
      "Akhisar", "Göztepe", "Galatasaray", "Fenerbahçe", "Besiktas", "Trabzonspor", "Bursaspor",
      "Kawasaki", "Kashima", "Urawa", "Busan", "Gwangju", "Cheongju", "Hwaseong", "Daejeon", "Jeonju",
      "Shanghai", "Tianhe", "Fengtai", "Nanning", "Qingdao", "Satu Mare", "Baia Mare", "Slatina", "Steaua",
      "Ferencváros", "Újpest", "Kisvárda", "Olympiacos", "Panathinaikos", "AEK", "PAOK", "Al Ahly",
      "Zamalek", "Al Hilal", "Al Nassr", "Espérance", "Raja", "Wydad", "Kaizer Chiefs", "Orlando Pirates",
      "Enyimba", "Hearts of Oak", "Asante Kotoko", "TP Mazembe",
      // famous players and managers
      "Lionel Messi", "Cristiano Ronaldo", "Thiago Silva", "David Silva", "Fernando Torres", "David Villa",
      "Luis Suárez", "Diego Forlán", "Carlos Tevez", "Sergio Agüero", "Javier Mascherano", "Diego Maradona",
      "Javier Zanetti", "Xabi Alonso", "Sergio Ramos", "Andrés Iniesta", "Iker Casillas", "Juan Mata",
      "Fernando Llorente", "Jesús Navas", "Álvaro Negredo", "Sergio Busquets", "Raúl González",
      "José Mourinho", "Marcelo Bielsa", "Edinson Cavani", "Alexis Sánchez", "Arturo Vidal",
      "Claudio Bravo", "Carlos Sánchez", "Javier Hernández", "Andrés Guardado", "Rafael Márquez",
      "Martín Cáceres", "Diego Godín", "Diego Lugano", "Diego Pérez", "Álvaro Pereira", "Cristian Rodríguez",
      "Nicolás Lodeiro", "Sebastián Coates", "Martín Palermo", "Pablo Aimar", "Esteban Cambiasso",
      "Walter Samuel", "Martín Demichelis", "Nicolás Burdisso", "Pablo Zabaleta", "Fernando Gago",
      "Ezequiel Lavezzi", "Javier Pastore", "Lucas Biglia", "Rodrigo Palacio", "Sergio Romero",
      "José Sosa", "Diego Simeone", "Matías Almeyda", "Marcelo Gallardo", "Marcelo Díaz",
      "Esteban Paredes", "Marcelo Salas", "Matías Fernández", "Gonzalo Jara", "Jorge Valdivia",
      "Carlos Vela", "Hugo Sánchez", "Jorge Campos", "Héctor Moreno", "Francisco Rodríguez",
      "Rubén Baraja", "Diego López", "Sergio García", "Roberto Soldado", "Juan Carlos Valerón",
      "Iván Helguera", "Raúl Albiol", "Javier Clemente", "Luis Enrique", "Diego Tardelli",
      "Wayne Rooney", "Steven Gerrard", "Frank Lampard", "John Terry", "Ashley Cole", "Joe Hart",
      "Gary Neville", "Paul Scholes", "Michael Owen", "James Milner", "Gareth Barry", "Danny Welbeck",
      "Peter Crouch", "Scott Parker", "Ashley Young", "Kyle Walker", "Gary Cahill", "Ryan Giggs",
      "Roy Hodgson", "Kenny Dalglish", "David Moyes", "Darren Fletcher", "Craig Bellamy", "Aaron Ramsey",
      "Joe Allen", "Robbie Keane", "John O'Shea", "Damien Duff", "Michael Carrick", "Danny Murphy",
      "Kevin Davies", "Jamie Carragher", "Jordan Henderson", "Adam Johnson", "Matthew Upson",
      "Andrea Pirlo", "Francesco Totti", "Daniele De Rossi", "Fabio Cannavaro", "Alessandro Nesta",
      "Antonio Cassano", "Andrea Barzagli", "Riccardo Montolivo", "Antonio Di Natale", "Roberto Mancini",
      "Fabio Capello", "Antonio Conte", "Federico Marchetti", "Salvatore Sirigu", "Alessandro Matri",
      "Davide Santon", "Antonio Nocerino", "Roberto Donadoni", "Marco Marchetti", "Luca Toni",
      "Thomas Müller", "Philipp Lahm", "Miroslav Klose", "Mario Gomez", "Jens Lehmann", "Felix Magath",
      "Thomas Schaaf", "Michael Ballack", "Sven Bender", "Lars Bender", "Marcel Schmelzer",
      "Stefan Kießling", "Andreas Beck", "Christian Träsch", "Simon Rolfes", "René Adler",
      "Laurent Blanc", "Thierry Henry", "Hugo Lloris", "Mathieu Valbuena", "Olivier Giroud",
      "Mathieu Debuchy", "Yoann Gourcuff", "Patrice Evra", "Nicolas Anelka", "Sébastien Squillaci",
      "Olivier Dacourt", "Florent Malouda", "Robert Pirès", "Rudi Garcia",
      "Dirk Kuyt", "Wesley Sneijder", "Ruud Gullit", "Frank de Boer", "Bas Dost", "Luuk de Jong",
      "Cristiano", "Hugo Almeida", "Rui Costa", "Ricardo Carvalho", "Tiago Mendes", "Hugo Viana",
      "Jorge Andrade", "Nuno Valente", "Jorge Costa", "Raul Meireles", "João Moutinho", "Bruno Alves",
      "Miguel Veloso", "Paulo Ferreira", "João Pereira", "Rui Patrício", "Paulo Sousa", "Nuno Gomes",
      "Ricardo Quaresma", "Jorge Jesus", "Vítor Pereira", "Ricardo Pereira", "Rui Jorge",
      "Daniel Alves", "Lucas Moura", "Gilberto Silva", "Diego Souza", "Ricardo Oliveira", "Marcos Rocha",
      "Renato Augusto", "Paulo André", "Lucas Lima", "Danilo Silva", "Fábio Santos", "Rafael Moura",
      "Leandro Castán", "Fernando Prass", "Marcelo Moreno", "Douglas Costa", "Willian José",
      "Anderson Martins", "Marcos Assunção", "Rogério Ceni", "Paulo Henrique", "Rodrigo Caio",
      "Vagner Love", "Wellington Nem", "Kléber Pereira", "Marcelo Oliveira", "Jadson Rodrigues",
      "Ronaldo", "Romário", "Rivaldo", "Kaká", "Neymar", "Marcelo", "Fred", "Hulk", "Oscar", "Ramires",
      "Lucas", "Paulinho", "Robinho", "Adriano", "Alex", "Juninho", "Dunga", "Zico", "Cafu", "Denílson",
      "Edmundo", "Careca", "Dida", "Elano", "Diego", "Maicon", "Anderson", "Fernandinho", "Jô", "Nenê",
      "Kazuki Ito", "Yuto Nagatomo", "Shinji Kagawa", "Keisuke Honda", "Park Ji-sung", "Lee Chung-yong",
      "Samuel Eto'o", "Didier Drogba", "Yaya Touré", "Michael Essien", "Asamoah Gyan", "Emmanuel Adebayor",
      "Nikola Žigic", "Ivan Rakitic", "Luka Modric", "Marko Marin", "Milan Baroš", "Tomáš Rosický",
      "Petr Cech", "Jakub Blaszczykowski", "Robert Lewandowski", "Zlatan Ibrahimovic", "Olof Mellberg",
      "Daniel Agger", "Nicklas Bendtner", "Christian Eriksen", "Arda Turan", "Emre Belözoglu",
      "Hakan Sükür", "Andrei Arshavin", "Igor Akinfeev", "Yuri Zhirkov", "Roman Pavlyuchenko",
      "Patrick Vieira", "Claude Makélélé", "Fabien Barthez", "Marcel Desailly", "Lilian Thuram",
      "Franck Ribéry", "Karim Benzema", "Samir Nasri", "Didier Deschamps", "Michel Platini",
      "David Beckham", "Rio Ferdinand", "Gareth Bale", "Alan Shearer", "Paul Gascoigne", "Harry Kane",
      "Michael Essien", "Thomas Sørensen", "Daniel Jensen", "Martin Jørgensen", "Henrik Larsson",
      "Fredrik Ljungberg", "Kim Källström", "Anders Svensson", "Johan Elmander", "Sebastian Larsson",
      "Andreas Isaksson", "John Arne Riise", "Ole Gunnar Solskjær", "Gabriel Heinze", "Juan Pablo Sorín",
      "Hernán Crespo", "Gabriel Batistuta", "Ariel Ortega", "Daniel Passarella", "Juan Sebastián Verón",
      "Carlos Bianchi", "Jorge Burruchaga", "Mario Kempes", "Enzo Francescoli", "Sergio Goycochea",
      "Rafael Benítez", "Joaquín Sánchez", "Fernando Hierro", "Gaizka Mendieta", "Santiago Cañizares",
      "Luis Figo", "Luís Figo", "Rui Patrício", "Fernando Couto", "Paulo Bento", "Sérgio Conceição",
      "Vítor Baía", "Nuno Espírito Santo", "Carlos Queiroz", "Hélder Postiga", "Simão Sabrosa",
      "Roberto Carlos", "Júlio César", "Luís Fabiano", "Leandro Damião", "Paulo Nunes", "Marcelo Grohe",
      "Rogério Micale", "Renato Gaúcho", "Vanderlei Luxemburgo", "Luiz Felipe Scolari", "Mano Menezes",
      "Tite", "Muricy Ramalho", "Abel Braga", "Cuca", "Dorival Júnior", "Marcos Senna", "Gustavo Kuerten",
      "Andrea Barzagli", "Alessandro Del Piero", "Gianluca Zambrotta", "Marco Materazzi", "Luca Marchegiani",
      "Gianluca Vialli", "Roberto Baggio", "Paolo Maldini", "Christian Vieri", "Filippo Inzaghi",
      "Alessandro Costacurta", "Gennaro Gattuso", "Stefano Fiore", "Marco Di Vaio", "Massimo Oddo",
      "Michael Rensing", "Jens Nowotny", "Christian Wörns", "Thomas Linke", "Markus Babbel",
      "Stefan Effenberg", "Oliver Bierhoff", "Oliver Neuville", "Bernd Schneider", "Sebastian Kehl",
      "Jan Koller", "Pavel Nedved", "Tomáš Galásek", "Marek Jankulovski", "Jaroslav Plašil");

// Builds a comparison key for nomeproibido. ASCII letters are lower-cased, Latin letters encoded
// as 0xC3 plus one continuation byte become one plain ASCII letter, and all other bytes are copied
// unchanged. For example "São Paulo" becomes "sao paulo" and "ÉDER" becomes "eder". Because both
// sides of the blocklist lookup pass through here, case and these accents never make two names
// differ.
std::string normaliza(std::string_view s) {
    // Lower case, accents dropped (UTF-8 two-byte Latin letters only).
    std::string r;
    // Walks byte by byte. A two-byte letter consumes both bytes in one pass because of the ++i
    // below, so the output can be shorter than the input.
    for (size_t i = 0; i < s.size(); ++i) {
        // The cast matters because char may be signed. Without it, 0xC3 would compare as negative
        // and never match, and std::tolower would get a negative value.
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Requires a following byte. A lone 0xC3 at the very end falls through to the raw-copy
        // branch instead of reading past the end.
        if (c == 0xC3 && i + 1 < s.size()) {
            // ORing in 0x20 maps the upper-case Latin letters (second byte 0x80–0x9F) onto their
            // lower-case partners (0xA0–0xBF), so one set of ranges serves both. Example: "É" is
            // C3 89, and 0x89 | 0x20 = 0xA9, which lies in A8–AB and gives 'e'.
            unsigned char d = static_cast<unsigned char>(s[++i]) | 0x20;
            // Second bytes not covered below, such as "æ" (C3 A6) or "ß" (C3 9F, which becomes
            // 0xBF), turn into '?'. Distinct names using them can therefore fold to the same key.
            char b = '?';
            // The ranges follow the Latin-1 layout: A0–A5 covers à to å, A7 ç, A8–AB è to ë, AC–AF
            // ì to ï, B1 ñ, B2–B6 ò to ö, B8 ø, B9–BC ù to ü and BD ý. "Å" (C3 85) becomes 0xA5
            // and then 'a', so "Ålborg" folds to "alborg", not "aalborg".
            if (d >= 0xA0 && d <= 0xA5) b = 'a';
            else if (d == 0xA7) b = 'c';
            else if (d >= 0xA8 && d <= 0xAB) b = 'e';
            else if (d >= 0xAC && d <= 0xAF) b = 'i';
            else if (d == 0xB1) b = 'n';
            else if (d >= 0xB2 && d <= 0xB6) b = 'o';
            else if (d == 0xB8) b = 'o';
            else if (d >= 0xB9 && d <= 0xBC) b = 'u';
            else if (d == 0xBD) b = 'y';
            // Exactly one ASCII byte replaces the two-byte sequence.
            r += b;
        } else if (c >= 0x80) {
            // Other non-ASCII bytes, e.g. both bytes of "Š" (C5 A0) and "š" (C5 A1), are kept as
            // they are without case folding. So "Šaric" and "šaric" keep different keys.
            r += static_cast<char>(c);
        } else {
            // Only bytes below 0x80 reach here, so std::tolower always gets a valid non-negative
            // value.
            r += static_cast<char>(std::tolower(c));
        }
    }
    return r;
}

// Takes the array by reference so N is the real element count, fixed by the initialiser list. A
// decayed pointer will not bind, so a Lista length can never drift from its array.
template <size_t N>
constexpr Lista L(const char* const (&a)[N]) {
    return Lista(a, N);
}

// Row index equals the Idioma value, since partes indexes this array with it. Rows must therefore
// stay in Idioma order, and reordering them would hand one language's names to another. Every row
// lists its eight members in the same order: N, S, A, B, C (or nada), D (or nada), the Padrao
// array, and E.
const std::array<Partes, kNumIdiomas>& tabela() {
    // A function-local static is built on the first call, and the language makes that first
    // construction thread-safe. Callers in other translation units during static initialisation
    // still get a fully built table. Listing more than kNumIdiomas rows would fail to compile.
    static const std::array<Partes, kNumIdiomas> t = {{
        {L(ptN), L(ptS), L(ptA), L(ptB), L(ptC), L(ptD), ptP, L(ptE)},
        {L(brN), L(brS), L(brA), L(brB), L(brC), L(brD), brP, L(brE)},
        {L(esN), L(esS), L(esA), L(esB), L(esC), L(esD), esP, L(esE)},
        {L(enN), L(enS), L(enA), L(enB), nada, nada, enP, L(enE)},
        {L(itN), L(itS), L(itA), L(itB), nada, nada, itP, L(itE)},
        {L(deN), L(deS), L(deA), L(deB), nada, nada, deP, L(deE)},
        {L(frN), L(frS), L(frA), L(frB), nada, nada, frP, L(frE)},
        {L(nlN), L(nlS), L(nlA), L(nlB), nada, nada, nlP, L(nlE)},
        {L(ruN), L(ruS), L(ruA), L(ruB), nada, nada, ruP, L(ruE)},
        {L(yuN), L(yuS), L(yuA), L(yuB), L(yuC), L(yuD), yuP, L(yuE)},
        {L(plN), L(plS), L(plA), L(plB), nada, nada, plP, L(plE)},
        {L(scN), L(scS), L(scA), L(scB), nada, nada, scP, L(scE)},
        {L(trN), L(trS), L(trA), L(trB), nada, nada, trP, L(trE)},
        {L(arN), L(arS), L(arA), L(arB), L(arC), L(arD), arP, L(arE)},
        {L(jaN), L(jaS), L(jaA), L(jaB), nada, nada, jaP, L(jaE)},
        {L(koN), L(koS), L(koA), L(koB), nada, nada, koP, L(koE)},
        {L(zhN), L(zhS), L(zhA), L(zhB), nada, nada, zhP, L(zhE)},
        {L(afN), L(afS), L(afA), L(afB), nada, nada, afP, L(afE)},
        {L(grN), L(grS), L(grA), L(grB), nada, nada, grP, L(grE)},
        {L(roN), L(roS), L(roA), L(roB), L(roC), L(roD), roP, L(roE)},
        {L(huN), L(huS), L(huA), L(huB), nada, nada, huP, L(huE)},
        {L(kaN), L(kaS), L(kaA), L(kaB), nada, nada, kaP, L(kaE)},
        {L(geN), L(geS), L(geA), L(geB), nada, nada, geP, L(geE)},
    }};
    return t;
}

// Country-to-language table for idiomapais. It is filled in a constexpr constructor so the whole
// mapping is fixed at compile time.
struct Idiomas {
    // The 203 here must match the bound checked in idiomapais; indexes 0 to 202 are valid.
    Idioma v[203];
    // The empty v() initialises every element first, which a constexpr constructor needs before
    // the loop and the writes below touch the array.
    constexpr Idiomas() : v() {
        // Every index starts as kGenerico, so any index not named in a poe call below keeps the
        // generic language.
        for (auto& x : v) x = kGenerico;
        // Writes language i into each listed index. If an index appeared in two calls, the later
        // call would win. An index of 203 or more would be out of bounds during constant
        // evaluation and stop compilation, so the lists cannot write past the array.
        auto poe = [&](Idioma i, std::initializer_list<int> cs) {
            for (int c : cs) v[c] = i;
        };
        poe(kPt, {154, 5, 133, 35, 82, 167});
        // A single-entry call. For example, idiomapais(29) returns kBr.
        poe(kBr, {29});
        poe(kEs, {11, 195, 150, 46, 42, 60, 26, 151, 198, 131, 65, 51, 53, 58, 79, 86, 139, 147, 158, 153, 83, 4});
        poe(kEn, {97, 68, 38, 14, 143, 62, 100, 101, 145, 106, 189, 17, 20, 22, 24, 6, 7, 56, 77, 90, 94, 165,
                  166, 168, 148, 69, 163, 188, 197, 91, 93, 80, 1, 184});
        poe(kIt, {104, 164, 128});
        poe(kDe, {3, 15, 180, 118});
        poe(kFr, {72, 135, 120, 84, 172, 123});
        poe(kNl, {85, 21, 181, 8, 13});
        poe(kRu, {162, 193, 25, 31, 40, 155, 182, 191, 196, 12});
        poe(kYu, {171, 52, 27, 64, 105, 122, 110, 2});
        poe(kPl, {152, 159, 63});
        poe(kSc, {179, 142, 54, 102, 70, 92});
        poe(kTr, {192, 16});
        // Index 0 is in this list, so idiomapais(0) returns kAr, not kGenerico.
        poe(kAr, {9, 57, 129, 190, 10, 59, 39, 18, 111, 108, 115, 116, 144, 174, 89, 99, 146, 98, 0, 149, 130,
                  175, 178, 55, 103});
        poe(kJa, {107});
        poe(kKo, {49, 48});
        poe(kZh, {43, 87, 185, 121, 45, 173});
        poe(kAf, {141, 75, 36, 50, 169, 157, 47, 73, 74, 81, 109, 113, 117, 125, 127, 137, 140, 156, 161, 170,
                  177, 186, 187, 194, 200, 201, 23, 28, 32, 33, 41, 61, 67});
        poe(kGr, {78, 44});
        poe(kRo, {160, 134});
        poe(kHu, {88});
        poe(kKa, {76});
    }
};
// Being constexpr, the table needs no run-time construction and is ready even for code that runs
// during static initialisation.
constexpr Idiomas kIdiomas;

}  // namespace

// Clamps an out-of-range language to kGenerico before indexing. For example, i = -1 or i =
// kNumIdiomas both return the kGenerico row. The reference points into the static table and stays
// valid for the whole program.
const Partes& partes(Idioma i) { return tabela()[static_cast<size_t>(i < 0 || i >= kNumIdiomas ? kGenerico : i)]; }

// Bounds-checks against the same 203 as Idiomas::v. For example, pais 29 gives kBr, while pais 203
// or -5 gives kGenerico instead of reading outside the array.
Idioma idiomapais(int pais) { return pais >= 0 && pais < 203 ? kIdiomas.v[pais] : kGenerico; }

// Entries mix single nicknames ("Tavinho") with two-word ones ("Dedé Paz"), so a caller that
// treats the result as one token still gets a space in some names.
Lista apelidosbr() { return L(apelidos); }

// Whole-name check. Both the query and every blocklist entry pass through normaliza, and the
// result is true only on an exact match of the folded strings. For example "SAO PAULO", "São
// Paulo" and "sao paulo" are all refused. "FC Porto" passes even though "Porto" is listed, because
// containing an entry is not a match.
bool nomeproibido(std::string_view utf8) {
    // Built once, on the first call, by an immediately invoked lambda. The language makes this
    // initialisation thread-safe, and later calls only search.
    static const std::vector<std::string> lista = [] {
        std::vector<std::string> v;
        // Entries are folded with the same normaliza as queries, so "Fenerbahçe" is stored as
        // "fenerbahce" and accented or capitalised spellings in proibidos never affect a match.
        for (const char* p : proibidos) v.push_back(normaliza(p));
        // binary_search needs sorted input. Sort and search both use std::string's operator<, so
        // bytes of 0x80 and above order the same way in both steps whether char is signed or not.
        // Repeated entries in proibidos just sit next to each other and do no harm.
        std::sort(v.begin(), v.end());
        return v;
    }();
    // Logarithmic lookup on the folded query. A query that folds to a different key, such as one
    // containing "ß" that became '?', matches only an entry that folded the same way.
    return std::binary_search(lista.begin(), lista.end(), normaliza(utf8));
}

}  // namespace q12::nomes
