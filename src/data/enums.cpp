/*
 * Holds the game's fixed Portuguese display texts for positions, attributes, roles, sides,
 * reputations, countries, leagues, Brazilian states and competition types, plus a compile-time
 * table that gives each country code a group number. Most lookups check their index and answer ""
 * (or 0 for confederacao) outside the table, so callers can pass record values unchecked. The lado
 * functions take any value but 1 as the right side, and nomeliga falls back to the country name.
 * The returned views point at literals and stay valid for the whole program.
 */
#include "data/enums.h"

#include <array>

namespace q12 {

namespace {
// Indexed by position 0..4; kLetras uses the same order, so 3 gives "Meio Campo" and "M".
constexpr std::array<std::string_view, 5> kPosicoes = {"Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"};
constexpr std::array<std::string_view, 5> kLetras = {"G", "L", "Z", "M", "A"};
// kCaract and kSiglas are parallel: index 9 is "Finalização" and "Fin", 13 is "Velocidade" and
// "Vel".
constexpr std::array<std::string_view, 14> kCaract = {
    "Colocação", "Def. penalti", "Reflexo", "Saída gol", "Armação", "Cabeceio", "Cruzamento",
    "Desarme", "Drible", "Finalização", "Marcação", "Passe", "Resistência", "Velocidade"};
constexpr std::array<std::string_view, 14> kSiglas = {
    "Col", "Def", "Ref", "Sai", "Arm", "Cab", "Cru", "Des", "Dri", "Fin", "Mar", "Pas", "Res", "Vel"};
// Rows follow the position order of kPosicoes and columns the function 0..3; "n/a" is a real
// entry, so textofuncao returns it rather than an empty string.
constexpr std::string_view kFuncoes[5][4] = {
    {"Normal", "Normal", "Normal", "Normal"},
    {"Defensivo", "Ofensivo", "Ala", "n/a"},
    {"Normal", "Líbero", "Normal", "n/a"},
    {"Volante", "Ofensivo", "Ala", "n/a"},
    {"Recuado", "Pelo meio", "Pela ponta", "n/a"}};
// Reputation codes 0..5 for textoreputacao.
constexpr std::array<std::string_view, 6> kReputacao = {"Municipal", "Estadual", "Regional", "Nacional", "Continental", "Mundial"};

// Country codes are indices into this list: nomepais(29) is "Brasil", and the league codes in
// nomeliga and the lists in Conf use the same numbering.
constexpr std::array<std::string_view, kNumPaises> kPaises = {
    "Afeganistão", "Africa do Sul", "Albânia", "Alemanha", "Andorra", "Angola", "Anguilla", "Antigua",
    "Antilhas Holandesas", "Arábia Saudita", "Argélia", "Argentina", "Armenia", "Aruba", "Austrália",
    "Áustria", "Azerbaidjão", "Bahamas", "Bahrain ", "Bangladesch", "Barbados", "Bélgica", "Belize",
    "Benin", "Bermudas", "Bielo Russia", "Bolivia", "Bosnia", "Botsuana", "Brasil", "Brunei", "Bulgaria",
    "Burkina Faso", "Burundi", "Butão", "Cabo Verde", "Camarões", "Camboja", "Canadá", "Catar",
    "Cazaquistão", "Chade", "Chile", "China", "Chipre", "Cingapura", "Colômbia", "Congo",
    "Coréia do Norte", "Coréia do Sul", "Costa do Marfim", "Costa Rica", "Croácia", "Cuba", "Dinamarca",
    "Djibuti", "Dominica", "Egito", "El Salvador", "Emirados Árabes", "Equador", "Eritréia", "Escócia",
    "Eslováquia", "Eslovênia", "Espanha", "Estonia", "Etiópia", "EUA", "Fiji", "Finlândia", "Filipinas",
    "França", "Gabão", "Gâmbia", "Gana", "Georgia", "Granada", "Grécia", "Guatemala", "Guiana", "Guiné",
    "Guiné-Bissau", "Guiné Equatorial", "Haiti", "Holanda", "Honduras", "Hong Kong", "Hungria", "Iêmen",
    "Ilhas Cayman", "Ilhas Cook", "Ilhas Faroe", "Ilhas Salomão", "Ilhas Virgens Britânicas", "Índia",
    "Indonésia", "Inglaterra", "Irã", "Iraque", "Irlanda", "Irlanda do Norte", "Islândia", "Israel",
    "Itália", "Montenegro", "Jamaica", "Japão", "Jordânia", "Kênia", "Kosovo", "Kwait", "Laos", "Lesoto",
    "Letônia", "Libano", "Líbia", "Libéria", "Liechenstein", "Lituânia", "Luxemburgo", "Macau",
    "Macedônia", "Madagascar", "Malásia", "Malawi", "Maldivas", "Mali", "Malta", "Marrocos", "Mauritânia",
    "México", "Mianmar", "Moçambique", "Moldávia", "Mônaco", "Mongolia", "Namíbia", "Nepal", "Nicaragua",
    "Níger", "Nigéria", "Noruega", "Nova Zelândia", "Omã", "País de Gales", "Palestina", "Panamá",
    "Papua Nova Guiné", "Paquistão", "Paraguai", "Peru", "Polônia", "Porto Rico", "Portugal",
    "Quirquistão", "Rep. Centro-Africana", "Rep. Dem. Congo", "Rep. Dominicana", "Rep. Tcheca", "Romênia",
    "Ruanda", "Rússia", "Samoa", "San Marino", "Santa Lúcia", "São Cristovão e Neves",
    "São Tomé e Príncipe", "São Vicente e Granadinas", "Senegal", "Serra Leoa", "Sérvia", "Seychelles",
    "Singapura", "Síria", "Somália", "Sri Lanka", "Suazilândia", "Sudão", "Suécia", "Suiça", "Suriname",
    "Tadjquistão", "Tailândia", "Taiti", "Taiwan", "Tânzania", "Togo", "Tonga", "Trinidad e Tobago",
    "Tunísia", "Turcomenistão", "Turquia", "Ucrânia", "Uganda", "Uruguai", "Uzbesquistão", "Vanuatu",
    "Venezuela", "Vietnã", "Zâmbia", "Zimbabue", "Personalizado"};

// Built at compile time: v starts all zero, and the five lists below set their country codes to 1
// through 5 in order, so any code in no list keeps 0.
struct Conf {
    std::array<unsigned char, kNumPaises> v{};
    constexpr Conf() {
        constexpr int am[] = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
        constexpr int af[] = {1, 5, 10, 23, 28, 32, 33, 35, 36, 47, 50, 55, 57, 61, 67, 73, 74, 75, 81, 82, 83,
                              109, 113, 116, 117, 123, 126, 127, 129, 130, 133, 137, 140, 141, 156, 157, 161,
                              169, 170, 172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
        constexpr int as[] = {0, 9, 18, 19, 30, 34, 37, 39, 41, 43, 45, 48, 49, 59, 71, 87, 89, 95, 96, 98, 99,
                              107, 108, 111, 112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149, 155, 173,
                              174, 176, 182, 183, 185, 191, 196, 199};
        constexpr int na[] = {6, 7, 8, 13, 17, 20, 22, 24, 38, 51, 53, 56, 58, 68, 77, 79, 80, 84, 86, 90, 91,
                              93, 94, 106, 139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
        constexpr int oc[] = {14, 69, 143, 148, 163, 184, 197};
        // A code listed twice would keep the number of the later list, since the loops run in this
        // order.
        for (int c : am) v[c] = 1;
        for (int c : af) v[c] = 2;
        for (int c : as) v[c] = 3;
        for (int c : na) v[c] = 4;
        for (int c : oc) v[c] = 5;
    }
};
// The single instance whose v confederacao reads.
constexpr Conf kConf;

// kEstados and kCampEstados share the state index 0..26: 25 gives "SP" and "Paulista".
constexpr std::string_view kEstados[kNumEstados] = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
constexpr std::string_view kCampEstados[kNumEstados] = {
    "Acreano", "Alagoano", "Amazonense", "Amapaense", "Baiano", "Cearense", "Brasiliense", "Capixaba",
    "Goiano", "Maranhense", "Mineiro", "Sul-matogrossense", "Matogrossense", "Paraense", "Paraibano",
    "Pernambucano", "Piauiense", "Paranaense", "Carioca", "Potiguar", "Rondonense", "Roraimense",
    "Gaúcho", "Catarinense", "Sergipano", "Paulista", "Tocantinense"};
}  // namespace

// Each of these four checks the index against its table's fixed size before reading.
std::string_view textoposicao(int p) { return p >= 0 && p < 5 ? kPosicoes[p] : ""; }
std::string_view letraposicao(int p) { return p >= 0 && p < 5 ? kLetras[p] : ""; }
std::string_view textocaract(int c) { return c >= 0 && c < 14 ? kCaract[c] : ""; }
std::string_view siglacaract(int c) { return c >= 0 && c < 14 ? kSiglas[c] : ""; }
// Joins two short codes with a slash: textocaracts(9, 13) gives "Fin/Vel"; a bad index leaves its
// side empty, so (-1, 13) gives "/Vel".
std::string textocaracts(int c1, int c2) {
    return std::string(siglacaract(c1)) + "/" + std::string(siglacaract(c2));
}
std::string_view textofuncao(int posicao, int funcao) {
    // Both indices are checked first, because kFuncoes is a plain array that has no bounds check
    // of its own.
    if (posicao < 0 || posicao > 4 || funcao < 0 || funcao > 3) return "";
    return kFuncoes[posicao][funcao];
}
// Only 1 is the left side; 0, 2 or any other value reads as right.
std::string_view textolado(int l) { return l == 1 ? "Esquerdo" : "Direito"; }
std::string_view letralado(int l) { return l == 1 ? "E" : "D"; }
std::string_view textoreputacao(int r) { return r >= 0 && r < 6 ? kReputacao[r] : ""; }
// Bounded by kNumPaises, the declared size of kPaises.
std::string_view nomepais(int codigo) { return codigo >= 0 && codigo < kNumPaises ? kPaises[codigo] : ""; }

// Codes with a league of their own get its adjective: nomeliga(29) is "Brasileiro".
std::string nomeliga(int codigo) {
    switch (codigo) {
        case 3: return "Alemão";
        case 11: return "Argentino";
        case 26: return "Boliviano";
        case 29: return "Brasileiro";
        case 42: return "Chileno";
        case 43: return "Chinês";
        case 46: return "Colombiano";
        case 60: return "Equatoriano";
        case 62: return "Escocês";
        case 65: return "Espanhol";
        case 72: return "Francês";
        case 78: return "Grego";
        case 85: return "Holandês";
        case 97: return "Inglês";
        case 104: return "Italiano";
        case 107: return "Japonês";
        case 131: return "Mexicano";
        case 150: return "Paraguaio";
        case 151: return "Peruano";
        case 154: return "Português";
        case 162: return "Russo";
        case 179: return "Sueco";
        case 180: return "Suiço";
        case 192: return "Turco";
        case 193: return "Ucraniano";
        case 195: return "Uruguaio";
        case 198: return "Venezuelano";
        case 202: return "Personalizado";
        // Any other code gives the country's name, so nomeliga(21) is "Bélgica", and a code
        // outside the list gives "".
        default: return std::string(nomepais(codigo));
    }
}

// Gives 0 both for out-of-range codes and for countries in none of Conf's lists, so callers cannot
// tell the two apart.
int confederacao(int codigo) { return codigo >= 0 && codigo < kNumPaises ? kConf.v[codigo] : 0; }

std::string_view nomeestado(int estado) { return estado >= 0 && estado < kNumEstados ? kEstados[estado] : ""; }
// Same index as nomeestado; out of range gives "".
std::string_view campeonatoestado(int estado) {
    return estado >= 0 && estado < kNumEstados ? kCampEstados[estado] : "";
}

// Maps the competition type constants to names; kLivre is a type like the others and gets "Livre".
std::string_view nomecompeticao_tipo(int tipo) {
    switch (tipo) {
        case kLivre: return "Livre";
        case kLiga: return "Campeonato Nacional";
        case kCopa: return "Copa Nacional";
        case kEstadual: return "Campeonato Estadual";
        case kInter1: return "Libertadores";
        case kMundial: return "Mundial de Clubes";
        case kInter2: return "Sul-Americana";
        case kCopaMundo: return "Copa do Mundo";
        case kCopaAmerica: return "Copa América";
        case kEurocopa: return "Eurocopa";
        case kRecopa: return "Recopa";
        case kConvocacao: return "Convocação";
        // Any other value gives an empty name.
        default: return "";
    }
}

}  // namespace q12
