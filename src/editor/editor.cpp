#include "editor/editor.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12 {

namespace fs = std::filesystem;

namespace {

// The marker name that means a free slot: removejogador writes it over a player's name, and a new
// club gets it in every slot.
const std::string kVagaLivre = std::string("nome") + '\xF8';

std::string relclube(const std::string& arquivo) { return "teams/" + arquivo + ".q12"; }
std::string relselecao(const std::string& arquivo) { return "teams/selecoes/" + arquivo + ".s11"; }

bool existearquivo(const std::string& caminho) {
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return fs::is_regular_file(caminho, ec);
}

std::string motivoescrita(int codigo) {
    switch (codigo) {
        case EACCES:
        case EPERM: return "sem permissão de escrita";
        case EROFS: return "disco somente leitura";
        case ENOSPC:
        case EDQUOT: return "disco cheio";
        case ENOENT: return "pasta inexistente";
        case EEXIST: return "o arquivo já existe";
        // Codes with no Portuguese message fall back to the system text from strerror.
        default: return std::strerror(codigo);
    }
}

// Writes one file of the database. An existing file must still be there and
// writable: one deleted or made read-only since the editor opened is left as
// the user left it.
Resposta grava(const std::string& rel, std::span<const uint8_t> bytes, bool novo, int* codigo = nullptr) {
    const std::string caminho = caminhojogo(rel);
    if (!novo) {
        if (!existearquivo(caminho))
            return Resposta::falha("O arquivo " + rel + " foi apagado fora do editor; nada foi gravado. Reabra o editor.");
        // AT_EACCESS checks write permission with the effective user, as a real write would.
        if (::faccessat(AT_FDCWD, caminho.c_str(), W_OK, AT_EACCESS) != 0)
            return Resposta::falha("O arquivo " + rel + " está protegido contra gravação (somente leitura); nada foi gravado.");
    }
    if (!gravaarquivo(caminho, bytes, novo)) {
        // errno is saved at once, because building the message strings below may change it.
        const int erro = errno;
        // Lets a caller react to one specific code; adicionaclube uses it to tell EEXIST apart.
        if (codigo) *codigo = erro;
        return Resposta::falha("Não foi possível gravar " + rel + " (" + motivoescrita(erro) + "); " +
                               (novo ? "nenhum arquivo foi criado." : "o arquivo anterior foi mantido."));
    }
    // A default Resposta is the success result, as every caller tests r.ok.
    return {};
}

// Writes a club as `novo` would be and only then takes it into the table.
Resposta gravaclubeeditor(Editor& e, int clube, const arquivoclube_& novo) {
    ClubeEditor& c = e.clubes[static_cast<size_t>(clube)];
    // A club loaded with a defect is refused until aceitadanificado clears defeito.
    if (!c.defeito.empty())
        return Resposta::falha("O arquivo " + relclube(c.arquivo) + " está danificado (" + c.defeito +
                               "); confirme antes de gravar um clube inteiro por cima dele. Nada foi gravado.");
    // The bytes are built once, so that what is written and what is decoded back into the table
    // are the same buffer.
    const auto bytes = bytesgravados(novo);
    Resposta r = grava(relclube(c.arquivo), bytes, false);
    // The table changes only after the file is written.
    if (r.ok) c.dados = decodificaclube(bytes);
    return r;
}

Resposta gravaselecaoeditor(Editor& e, int pais, const arquivoselecao_& novo) {
    SelecaoEditor& s = e.selecoes[static_cast<size_t>(pais)];
    const bool criar = s.arquivo.empty();
    // A country with no file yet gets one named after its number, for example country 7 becomes
    // teams/selecoes/7.s11, created with novo set.
    const std::string arquivo = criar ? std::to_string(pais) : s.arquivo;
    const auto bytes = bytesgravados(novo);
    if (criar) {
        std::error_code ec;
        // A failure here is ignored; a missing folder then shows up as grava's error.
        fs::create_directories(caminhojogo("teams/selecoes"), ec);
    }
    Resposta r = grava(relselecao(arquivo), bytes, criar);
    if (!r.ok) return r;
    // The file name is kept only after a successful write, so a failed creation leaves the country
    // without a file.
    s.arquivo = arquivo;
    s.dados = decodificaselecao(bytes);
    esquecebandeiras();  // the symbol is also the country's flag in the lists
    return r;
}

std::string apara(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// A text for a field: `vazio` is the message when it is required and empty.
bool confere(std::string& texto, int maximo, const char* campo, const char* vazio, std::string* erro) {
    // The field is trimmed in place, so the caller's copy holds the text that will be stored.
    texto = apara(texto);
    if (texto.empty()) {
        if (vazio) *erro = vazio;
        // An empty optional field (vazio null) passes; a required one fails with the vazio
        // message.
        return vazio == nullptr;
    }
    for (unsigned char ch : texto)
        if (ch < 0x20 || ch == 0x7F) {
            *erro = std::string(campo) + ": caracteres inválidos";
            return false;
        }
    // The limit counts bytes of the text as given, not characters.
    if (static_cast<int>(texto.size()) > maximo) {
        *erro = std::string(campo) + ": no máximo " + std::to_string(maximo) + " caracteres";
        return false;
    }
    return true;
}

// Picture and file names end up in paths: plain names only.
bool nomedearquivo(const std::string& s, bool soascii) {
    // A leading dot rules out ".", ".." and hidden names; together with the ban on '/', '\' and
    // ':' a name cannot leave its folder.
    if (s.empty() || s.front() == '.') return false;
    for (unsigned char ch : s) {
        if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == ':') return false;
        if (soascii && !(std::isalnum(ch) || ch == '_' || ch == '-' || ch == '.' || ch == ' ')) return false;
    }
    return true;
}

bool fora(int v, int minimo, int maximo, const char* campo, std::string* erro) {
    // The result is true when the value is out of range; for example fora(6, 0, 5, ...) returns
    // true and sets the message.
    if (v >= minimo && v <= maximo) return false;
    *erro = std::string(campo) + " deve ficar entre " + std::to_string(minimo) + " e " + std::to_string(maximo);
    return true;
}

// Accepts any 24-bit RGB value; negative numbers and anything above 0xFFFFFF are refused.
bool corvalida(int32_t c) { return c >= 0 && c <= 0x00FFFFFF; }

bool vagalivre(const Editor& e, Alvo a, int vaga) {
    // No bounds check here; callers keep vaga within vagas(a).
    if (a.selecao) return vagavazia(e.selecoes[static_cast<size_t>(a.indice)].dados.reg.nome[vaga]);
    return vagavazia(e.clubes[static_cast<size_t>(a.indice)].dados.elenco.nome[vaga]);
}

int vagas(Alvo a) { return a.selecao ? kVagasSelecao : kVagasElenco; }

bool temjogador(const Editor& e, Alvo a, int vaga) {
    // alvovalido and the range test run first because vagalivre indexes the arrays without
    // checking.
    return alvovalido(e, a) && vaga >= 0 && vaga < vagas(a) && !vagalivre(e, a, vaga);
}

int primeiravaga(const Editor& e, Alvo a) {
    // Returns the lowest free slot, or -1 when every slot is taken.
    for (int k = 0; k < vagas(a); ++k)
        if (vagalivre(e, a, k)) return k;
    return -1;
}

std::string nomeclube(const Editor& e, int clube) {
    return cp1252_para_utf8(e.clubes[static_cast<size_t>(clube)].dados.cab.nome.view());
}

// Every field of a player the forms send; the name may be empty when `novo` is false.
bool conferejogador(JogadorEditor& j, bool novo, bool selecao, std::string* erro) {
    // On edits the name is optional; an empty name leaves the stored one, since poejogador skips
    // it.
    if (!confere(j.nome, 35, "Nome", novo ? "Nome do jogador em Branco" : nullptr, erro)) return false;
    if (!j.nome.empty()) {
        str_<35> s;
        // The name goes through str_<35> so it is checked as it would be stored, truncated to 35
        // bytes; a name vagavazia reads as a free slot is refused, since saving it would drop the
        // player from the lists.
        s.set(j.nome);
        if (vagavazia(s)) {
            *erro = "Nome do jogador inválido";
            return false;
        }
    }
    if (fora(j.posicao, kGoleiro, kAtacante, "Posição", erro)) return false;
    // A national-team player gets the team's own country later, so his country is not checked.
    if (!selecao && fora(j.pais, 0, kNumSelecoes - 1, "País", erro)) return false;
    if (fora(j.idade, kIdadeMinima, kIdadeMaxima, "Idade", erro)) return false;
    if (fora(j.estrela, 0, 1, "Estrela", erro)) return false;
    if (fora(j.lado, kDireito, kEsquerdo, "Lado", erro)) return false;
    // The range of characteristics depends on the position: goalkeepers use kCol..kSai, everyone
    // else kArm..kVel.
    const int de = primeiracaract(j.posicao), ate = ultimacaract(j.posicao);
    if (fora(j.caract1, de, ate, "Caract. 1", erro) || fora(j.caract2, de, ate, "Caract. 2", erro)) {
        *erro += std::string(" para ") + std::string(textoposicao(j.posicao));
        return false;
    }
    return true;
}

void poejogador(elenco_& el, int k, const JogadorEditor& j) {
    // An empty name keeps the slot's current name; all other fields are always overwritten.
    if (!j.nome.empty()) el.nome[k].set(j.nome);
    el.posicao[k] = static_cast<uint8_t>(j.posicao);
    el.nacionalidade[k] = static_cast<uint8_t>(j.pais);
    el.idade[k] = static_cast<uint8_t>(j.idade);
    el.estrela[k] = static_cast<uint8_t>(j.estrela);
    el.lado[k] = static_cast<uint8_t>(j.lado);
    el.caract1[k] = static_cast<uint8_t>(j.caract1);
    el.caract2[k] = static_cast<uint8_t>(j.caract2);
    el.titular[k] = static_cast<uint8_t>(j.titular);
}

void poejogador(registroselecao_& r, int i, const JogadorEditor& j) {
    // The national-team record has no nationality field; the country is the file's own.
    if (!j.nome.empty()) r.nome[i].set(j.nome);
    r.posicao[i] = j.posicao;
    r.idade[i] = j.idade;
    r.estrela[i] = static_cast<uint8_t>(j.estrela);
    r.lado[i] = static_cast<uint8_t>(j.lado);
    r.caract1[i] = j.caract1;
    r.caract2[i] = j.caract2;
    r.titular[i] = j.titular;
}

// Applies a change to a copy of the club or national team and writes it.
// f gets the national team's record or the club's squad, the other null.
template <typename F>
Resposta altera(Editor& e, Alvo a, F&& f) {
    // Only a copy is changed; the table still holds the old data until gravaselecaoeditor or
    // gravaclubeeditor succeeds. Callers whose target is a club may ignore the selecao pointer,
    // which is null there.
    if (a.selecao) {
        arquivoselecao_ novo = e.selecoes[static_cast<size_t>(a.indice)].dados;
        f(&novo.reg, nullptr);
        return gravaselecaoeditor(e, a.indice, novo);
    }
    arquivoclube_ novo = e.clubes[static_cast<size_t>(a.indice)].dados;
    f(nullptr, &novo.elenco);
    return gravaclubeeditor(e, a.indice, novo);
}

}  // namespace

// A national team is in use only when its marker matches and it has a coach; adicionaselecao
// requires a coach, so a team it adds passes this test.
bool selecaoemuso(const registroselecao_& r) { return r.marcador == kMarcadorSelecao && !r.treinador.vazio(); }

bool carregaeditor(Editor& e, const std::function<void(int, int)>& progresso, std::string* erro) {
    // The reset comes first, so a failed load leaves an empty Editor and not the previous data.
    e = Editor{};
    const std::string teams = caminhojogo("teams");
    std::error_code ec;
    // A missing teams folder is not an error: the editor starts empty.
    if (!fs::is_directory(teams, ec)) return true;  // an empty database: clubs can still be added
    const auto nomes = listaarquivos(teams, ".q12", &ec);
    if (ec) {
        if (erro) *erro = "Não foi possível ler a pasta teams (" + motivoleitura(ec.value()) + ")";
        return false;
    }
    const int total = static_cast<int>(nomes.size());
    e.clubes.reserve(nomes.size());
    for (int i = 0; i < total; ++i) {
        const std::string& nome = nomes[static_cast<size_t>(i)];
        ClubeEditor c;
        // Drops the four characters of ".q12" to get the name used in paths and lookups.
        c.arquivo = nome.substr(0, nome.size() - 4);
        size_t lidos = 0;
        // A club whose file cannot be read is left out of the table and only reported in avisos.
        if (leclube(teams + "/" + nome, c.dados, &lidos) != Leitura::ok) {
            e.avisos.push_back("teams/" + nome + ": não foi possível ler o arquivo");
        } else {
            c.defeito = defeitoclube(c.dados, lidos);
            if (!c.defeito.empty())
                e.avisos.push_back("teams/" + nome + ": " + c.defeito + "; só será gravado com confirmação");
            // The header names the file it lives in; a longer real name still
            // writes back to its own file (the table keeps the real name).
            if (c.dados.cab.arquivo.view() != c.arquivo) c.dados.cab.arquivo.set(c.arquivo);
            e.clubes.push_back(std::move(c));
        }
        // Progress counts every file, read or not, so it reaches total at the end.
        if (progresso) progresso(i + 1, total);
    }
    const std::string sel = teams + "/selecoes";
    for (const std::string& nome : listaarquivos(sel, ".s11")) {
        SelecaoEditor s;
        s.arquivo = nome.substr(0, nome.size() - 4);
        if (leselecao(sel + "/" + nome, s.dados) != Leitura::ok) {
            e.avisos.push_back("teams/selecoes/" + nome + ": não foi possível ler o arquivo");
            continue;
        }
        // National teams are placed by the country stored in the record, not by the file name.
        const int pais = s.dados.reg.pais;
        if (pais < 0 || pais >= kNumSelecoes) {
            e.avisos.push_back("teams/selecoes/" + nome + ": país " + std::to_string(pais) + " fora da lista; ignorado");
            continue;
        }
        SelecaoEditor& lugar = e.selecoes[static_cast<size_t>(pais)];
        // The first file read for a country wins; later ones only add a warning.
        if (!lugar.arquivo.empty()) {
            // The game's flags take the first file of a country too.
            e.avisos.push_back("teams/selecoes/" + nome + ": seleção repetida de " + std::string(nomepais(pais)) + "; ignorada");
            continue;
        }
        lugar = std::move(s);
    }
    return true;
}

bool alvovalido(const Editor& e, Alvo a) {
    if (a.selecao) return a.indice >= 0 && a.indice < kNumSelecoes && selecaoemuso(e.selecoes[static_cast<size_t>(a.indice)].dados.reg);
    // For clubs the index must be inside the table and the header must carry the club marker.
    return a.indice >= 0 && a.indice < static_cast<int>(e.clubes.size()) &&
           e.clubes[static_cast<size_t>(a.indice)].dados.cab.marcador == kMarcadorClube;
}

std::vector<int> listaclubes(const Editor& e) {
    std::vector<int> r;
    for (int i = 0; i < static_cast<int>(e.clubes.size()); ++i)
        if (e.clubes[static_cast<size_t>(i)].dados.cab.marcador == kMarcadorClube) r.push_back(i);
    return r;
}

void ordenaclubes(const Editor& e, std::vector<int>& lista, ColunaClubes coluna, bool decrescente) {
    // The comparator builds a three-way result: by country it is country ascending, then level
    // descending; by level it is level ascending; for any other column it is the name alone.
    auto cab = [&](int i) -> const cabecalho_& { return e.clubes[static_cast<size_t>(i)].dados.cab; };
    auto chave = [&](int i) { return chaveordem1252(cab(i).nome.view()); };
    std::stable_sort(lista.begin(), lista.end(), [&](int x, int y) {
        const cabecalho_ &a = cab(x), &b = cab(y);
        int c = 0;
        if (coluna == ColunaClubes::pais) {
            c = a.pais != b.pais ? (a.pais < b.pais ? -1 : 1) : a.nivel != b.nivel ? (a.nivel > b.nivel ? -1 : 1) : 0;
        } else if (coluna == ColunaClubes::nivel) {
            c = a.nivel != b.nivel ? (a.nivel < b.nivel ? -1 : 1) : 0;
        }
        // Ties on the chosen column fall back to the name key, and decrescente reverses the whole
        // order, tie-break included; stable_sort keeps identical names in their current order.
        if (c == 0) {
            // The keys are rebuilt on every comparison.
            const std::string kx = chave(x), ky = chave(y);
            c = kx < ky ? -1 : kx > ky ? 1 : 0;
        }
        return decrescente ? c > 0 : c < 0;
    });
}

std::vector<int> listaselecoes(const Editor& e) {
    std::vector<int> r;
    // The list comes out in country-number order.
    for (int p = 0; p < kNumSelecoes; ++p)
        if (selecaoemuso(e.selecoes[static_cast<size_t>(p)].dados.reg)) r.push_back(p);
    return r;
}

int achaclube(const Editor& e, std::string_view arquivo) {
    // Only clubs with a valid marker are searched, and the file name must match exactly, case
    // included.
    for (int i : listaclubes(e))
        if (e.clubes[static_cast<size_t>(i)].arquivo == arquivo) return i;
    return -1;
}

int primeiracaract(int posicao) { return posicao == kGoleiro ? kCol : kArm; }
int ultimacaract(int posicao) { return posicao == kGoleiro ? kSai : kVel; }

std::string textocaracteristicas(int c1, int c2) {
    // The same characteristic twice is shown as a single one.
    if (c1 == c2) return std::string(textocaract(c1));
    return textocaracts(c1, c2);
}

std::vector<int> jogadoreslistados(const Editor& e, Alvo a) {
    std::vector<int> r;
    if (!alvovalido(e, a)) return r;
    // The list holds occupied slots only, in slot order before the sort.
    for (int k = 0; k < vagas(a); ++k)
        if (!vagalivre(e, a, k)) r.push_back(k);
    auto grupo = [&](int k) {
        const int p = a.selecao ? e.selecoes[static_cast<size_t>(a.indice)].dados.reg.posicao[k]
                                : e.clubes[static_cast<size_t>(a.indice)].dados.elenco.posicao[k];
        // Position codes outside goalkeeper..forward share one group placed after every valid
        // position.
        return p >= kGoleiro && p <= kAtacante ? p : kNumPosicoes;  // odd codes last
    };
    // stable_sort groups players by position while keeping slot order inside each group.
    std::stable_sort(r.begin(), r.end(), [&](int x, int y) { return grupo(x) < grupo(y); });
    return r;
}

int contatitulares(const Editor& e, Alvo a) {
    int n = 0;
    // Only listed players are counted; a freed slot may still hold a starter flag, and it is
    // ignored here.
    for (int k : jogadoreslistados(e, a)) n += lejogador(e, a, k).titular != 0;
    return n;
}

JogadorEditor lejogador(const Editor& e, Alvo a, int vaga) {
    JogadorEditor j;
    // An invalid target or slot yields a default JogadorEditor and not an error.
    if (!alvovalido(e, a) || vaga < 0 || vaga >= vagas(a)) return j;
    if (a.selecao) {
        const registroselecao_& r = e.selecoes[static_cast<size_t>(a.indice)].dados.reg;
        j.nome = r.nome[vaga].str();
        j.posicao = r.posicao[vaga];
        // A national-team player reports the team's own country as his nationality.
        j.pais = a.indice;
        j.idade = r.idade[vaga];
        j.estrela = r.estrela[vaga] != 0;
        j.lado = r.lado[vaga];
        j.caract1 = r.caract1[vaga];
        j.caract2 = r.caract2[vaga];
        j.titular = r.titular[vaga] != 0;
    } else {
        const elenco_& el = e.clubes[static_cast<size_t>(a.indice)].dados.elenco;
        j.nome = el.nome[vaga].str();
        j.posicao = el.posicao[vaga];
        j.pais = el.nacionalidade[vaga];
        j.idade = el.idade[vaga];
        j.estrela = el.estrela[vaga] != 0;
        j.lado = el.lado[vaga];
        j.caract1 = el.caract1[vaga];
        j.caract2 = el.caract2[vaga];
        j.titular = el.titular[vaga] != 0;
    }
    return j;
}

Resposta adicionajogador(Editor& e, Alvo a, const JogadorEditor& dado) {
    if (!alvovalido(e, a)) return Resposta::falha("Time não encontrado");
    // Two limits apply: the number of listed players and the number of free slots, which can
    // differ once slots hold odd data.
    if (static_cast<int>(jogadoreslistados(e, a).size()) >= kMaxListados)
        return Resposta::falha("Você já tem 25 jogadores no time");
    JogadorEditor j = dado;
    std::string erro;
    if (!conferejogador(j, true, a.selecao, &erro)) return Resposta::falha(erro);
    const int k = primeiravaga(e, a);
    if (k < 0) return Resposta::falha("Não há vaga livre no time");
    // A new player always starts on the bench, whatever the form sent.
    j.titular = 0;
    if (a.selecao) j.pais = a.indice;
    Resposta r = altera(e, a, [&](registroselecao_* s, elenco_* el) {
        if (el) {
            poejogador(*el, k, j);
            el->extra[k] = 0;  // the slot's strength was its last holder's: the level rule decides his
        } else {
            poejogador(*s, k, j);
        }
    });
    // The country is remembered for the next club form only after a successful write.
    if (r.ok && !a.selecao) e.ultimopais = j.pais;
    return r;
}

Resposta editajogador(Editor& e, Alvo a, int vaga, const JogadorEditor& dado) {
    if (!temjogador(e, a, vaga)) return Resposta::falha("Jogador não encontrado");
    JogadorEditor j = dado;
    std::string erro;
    if (!conferejogador(j, false, a.selecao, &erro)) return Resposta::falha(erro);
    // The starter flag is kept from the stored slot; marcatitular is the only way to change it.
    j.titular = lejogador(e, a, vaga).titular;
    if (a.selecao) j.pais = a.indice;
    return altera(e, a, [&](registroselecao_* s, elenco_* el) {
        if (el) poejogador(*el, vaga, j);
        else poejogador(*s, vaga, j);
    });
}

Resposta removejogador(Editor& e, Alvo a, int vaga) {
    if (!temjogador(e, a, vaga)) return Resposta::falha("Jogador não encontrado");
    // Only the name goes: the slot's other bytes stay as they were.
    return altera(e, a, [&](registroselecao_* s, elenco_* el) {
        if (el) el->nome[vaga].set(kVagaLivre);
        else s->nome[vaga].set(kVagaLivre);
    });
}

Resposta marcatitular(Editor& e, Alvo a, int vaga, bool titular) {
    if (!temjogador(e, a, vaga)) return Resposta::falha("Jogador não encontrado");
    // The limit applies only when a bench player is made a starter; unmarking, or marking someone
    // already starting, always goes through.
    if (titular && !lejogador(e, a, vaga).titular && contatitulares(e, a) >= kMaxTitulares)
        return Resposta::falha("O time já tem 11 titulares");
    return altera(e, a, [&](registroselecao_* s, elenco_* el) {
        if (el) el->titular[vaga] = titular ? 1 : 0;
        else s->titular[vaga] = titular ? 1 : 0;
    });
}

Resposta envelhece(Editor& e, int clube, int vaga) {
    const Alvo a{false, clube};
    if (!temjogador(e, a, vaga)) return Resposta::falha("Jogador não encontrado");
    const int idade = lejogador(e, a, vaga).idade;
    // At the maximum age nothing is written and success is returned.
    if (idade >= kIdadeMaxima) return {};
    return altera(e, a, [&](registroselecao_*, elenco_* el) { el->idade[vaga] = static_cast<uint8_t>(idade + 1); });
}

Resposta poelado(Editor& e, int clube, int vaga, int lado) {
    const Alvo a{false, clube};
    if (!temjogador(e, a, vaga)) return Resposta::falha("Jogador não encontrado");
    std::string erro;
    if (fora(lado, kDireito, kEsquerdo, "Lado", &erro)) return Resposta::falha(erro);
    return altera(e, a, [&](registroselecao_*, elenco_* el) { el->lado[vaga] = static_cast<uint8_t>(lado); });
}

Resposta transfere(Editor& e, int origem, int vaga, int destino) {
    // Both ends must be clubs; national teams are reached through convoca.
    const Alvo de{false, origem}, para{false, destino};
    if (!temjogador(e, de, vaga)) return Resposta::falha("Jogador não encontrado");
    if (!alvovalido(e, para)) return Resposta::falha("Time de destino não encontrado");
    if (origem == destino) return Resposta::falha("O jogador já está neste time");
    if (static_cast<int>(jogadoreslistados(e, para).size()) >= kMaxListados)
        return Resposta::falha(nomeclube(e, destino) + " já tem 25 jogadores");
    const int k = primeiravaga(e, para);
    if (k < 0) return Resposta::falha(nomeclube(e, destino) + " não tem vaga livre");
    JogadorEditor j = lejogador(e, de, vaga);
    j.titular = 0;
    // The destination is saved before altera, which replaces the table data once the write
    // succeeds.
    const arquivoclube_ antigo = e.clubes[static_cast<size_t>(destino)].dados;
    // The destination is written first, so a failure there leaves both clubs untouched.
    Resposta r = altera(e, para, [&](registroselecao_*, elenco_* el) {
        poejogador(*el, k, j);
        el->extra[k] = 0;  // his new club's level decides his strength
    });
    if (!r.ok) return r;
    Resposta s = removejogador(e, de, vaga);
    // Removal from the source succeeded and the move is complete.
    if (s.ok) return s;
    // The player must not end up in both clubs: the target goes back as it was.
    Resposta v = gravaclubeeditor(e, destino, antigo);
    if (!v.ok)
        return Resposta::falha(s.erro + " O jogador também ficou em " + nomeclube(e, destino) + ": " + v.erro);
    return s;
}

Resposta convoca(Editor& e, int clube, int vaga) {
    const Alvo de{false, clube};
    if (!temjogador(e, de, vaga)) return Resposta::falha("Jogador não encontrado");
    // The player is copied, not moved: he stays in his club.
    JogadorEditor j = lejogador(e, de, vaga);
    // The country name is looked up only for numbers inside the list; otherwise the number itself
    // is shown.
    const std::string pais = j.pais < kNumSelecoes ? std::string(nomepais(j.pais)) : std::to_string(j.pais);
    const Alvo sel{true, j.pais};
    if (!alvovalido(e, sel)) return Resposta::falha("Não existe seleção de " + pais);
    if (jogadoreslistados(e, sel).size() >= static_cast<size_t>(kVagasSelecao))
        return Resposta::falha("A seleção de " + pais + " já tem 28 jogadores");
    const registroselecao_& r = e.selecoes[static_cast<size_t>(j.pais)].dados.reg;
    for (int k : jogadoreslistados(e, sel))
        if (r.nome[k].view() == j.nome) return Resposta::falha(cp1252_para_utf8(j.nome) + " já está na seleção de " + pais);
    const int k = primeiravaga(e, sel);
    if (k < 0) return Resposta::falha("A seleção de " + pais + " não tem vaga livre");
    // A freed slot keeps the old player's bytes: the newcomer starts on the
    // bench and keeps his own side.
    j.titular = 0;
    return altera(e, sel, [&](registroselecao_* s, elenco_*) { poejogador(*s, k, j); });
}

DadosClube ledadosclube(const Editor& e, int clube) {
    DadosClube d;
    // Only the index range is checked here, not the club marker.
    if (clube < 0 || clube >= static_cast<int>(e.clubes.size())) return d;
    const cabecalho_& c = e.clubes[static_cast<size_t>(clube)].dados.cab;
    d.nomecompleto = c.nomecompleto.str();
    d.nome = c.nome.str();
    d.tecnico = c.tecnico.str();
    d.estadio = c.estadio.str();
    d.arquivo = e.clubes[static_cast<size_t>(clube)].arquivo;
    d.escudo = c.escudo.str();
    d.pais = c.pais;
    d.estado = c.estado;
    d.nivel = c.nivel;
    d.reputacao = c.reputacao;
    d.corfundo = c.corfundo;
    d.cortexto = c.cortexto;
    return d;
}

namespace {

// The checks both club forms share, after the texts.
bool conferevalores(DadosClube& d, std::string* erro) {
    if (!confere(d.escudo, 25, "Escudo", nullptr, erro)) return false;
    if (!d.escudo.empty() && !nomedearquivo(d.escudo, false)) {
        *erro = "Escudo: nome de figura inválido";
        return false;
    }
    if (fora(d.pais, 0, kNumSelecoes - 1, "País", erro)) return false;
    // The state is checked only for Brazilian clubs.
    if (d.pais == kBrasil && fora(d.estado, 0, kNumEstados - 1, "Estado", erro)) return false;
    if (fora(d.nivel, 0, kMaxNivelClube, "Nível inicial", erro)) return false;
    if (fora(d.reputacao, 0, 5, "Reputação", erro)) return false;
    if (!corvalida(d.corfundo) || !corvalida(d.cortexto)) {
        *erro = "Cor inválida";
        return false;
    }
    return true;
}

void poecabecalho(cabecalho_& c, const DadosClube& d) {
    // Empty texts keep the stored values, so the edit form may leave fields blank.
    if (!d.nomecompleto.empty()) c.nomecompleto.set(d.nomecompleto);
    if (!d.nome.empty()) c.nome.set(d.nome);
    if (!d.tecnico.empty()) c.tecnico.set(d.tecnico);
    if (!d.estadio.empty()) c.estadio.set(d.estadio);
    if (!d.escudo.empty()) c.escudo.set(d.escudo);
    if (d.pais == kBrasil) c.estado = static_cast<uint8_t>(d.estado);
    else if (d.pais != c.pais) c.estado = 0;
    c.pais = static_cast<uint8_t>(d.pais);
    c.nivel = static_cast<uint8_t>(d.nivel);
    c.reputacao = d.reputacao;
    c.corfundo = d.corfundo;
    c.cortexto = d.cortexto;
}

}  // namespace

Resposta adicionaclube(Editor& e, const DadosClube& dado) {
    DadosClube d = dado;
    std::string erro;
    if (!confere(d.nomecompleto, 25, "Nome completo", "Nome completo não informado", &erro) ||
        !confere(d.nome, 25, "Nome abreviado", "Nome abreviado não informado", &erro) ||
        !confere(d.tecnico, 25, "Técnico", "Técnico não informado", &erro) ||
        !confere(d.estadio, 30, "Estádio", "Estádio não informado", &erro) ||
        !confere(d.arquivo, kTamanhoNomeArquivo, "Nome do arquivo", "Nome arquivo não informado", &erro))
        return Resposta::falha(erro);
    if (!nomedearquivo(d.arquivo, true))
        return Resposta::falha("Nome do arquivo: use só letras sem acento, números, espaço, '_', '-' e '.'");
    if (!conferevalores(d, &erro)) return Resposta::falha(erro);
    const std::string rel = relclube(d.arquivo);
    // The name must be free both on disk and in the table.
    if (existearquivo(caminhojogo(rel)) || achaclube(e, d.arquivo) >= 0)
        return Resposta::falha("Arquivo já existe, escolha outro nome");

    ClubeEditor c;
    c.arquivo = d.arquivo;
    cabecalho_& h = c.dados.cab;
    h.marcador = kMarcadorClube;
    h.arquivo.set(d.arquivo);
    poecabecalho(h, d);
    // Every slot of the new squad starts free.
    for (auto& n : c.dados.elenco.nome) n.set(kVagaLivre);
    std::error_code ec;
    fs::create_directories(caminhojogo("teams"), ec);
    const auto bytes = bytesgravados(c.dados);
    int codigo = 0;
    Resposta r = grava(rel, bytes, true, &codigo);
    // A file created between the check above and this write gives the same message as the check.
    if (!r.ok) return codigo == EEXIST ? Resposta::falha("Arquivo já existe, escolha outro nome") : r;
    c.dados = decodificaclube(bytes);
    // Inserting at the front shifts every other club's index by one.
    e.clubes.insert(e.clubes.begin(), std::move(c));
    return r;
}

Resposta editaclube(Editor& e, int clube, const DadosClube& dado) {
    if (!alvovalido(e, {false, clube})) return Resposta::falha("Time não encontrado");
    DadosClube d = dado;
    std::string erro;
    // Every text is optional here and the file name cannot change; adicionaclube is the only place
    // that sets it.
    if (!confere(d.nomecompleto, 25, "Nome completo", nullptr, &erro) || !confere(d.nome, 25, "Nome abreviado", nullptr, &erro) ||
        !confere(d.tecnico, 25, "Técnico", nullptr, &erro) || !confere(d.estadio, 30, "Estádio", nullptr, &erro) ||
        !conferevalores(d, &erro))
        return Resposta::falha(erro);
    arquivoclube_ novo = e.clubes[static_cast<size_t>(clube)].dados;
    poecabecalho(novo.cab, d);
    // When the header comes out byte-identical nothing is written, so the call succeeds even if
    // the file is read-only.
    if (bytesgravados(novo) == bytesgravados(e.clubes[static_cast<size_t>(clube)].dados)) return {};
    return gravaclubeeditor(e, clube, novo);
}

Resposta excluiclube(Editor& e, int clube) {
    if (!alvovalido(e, {false, clube})) return Resposta::falha("Time não encontrado");
    const std::string rel = relclube(e.clubes[static_cast<size_t>(clube)].arquivo);
    // A file already gone counts as deleted, and the club still leaves the table.
    if (::unlink(caminhojogo(rel).c_str()) != 0 && errno != ENOENT)
        return Resposta::falha("Não foi possível excluir " + rel + " (" + motivoescrita(errno) + ")");
    // Erasing shifts the index of every later club down by one.
    e.clubes.erase(e.clubes.begin() + clube);
    return {};
}

Resposta poecorcamisa(Editor& e, int clube, int classe) {
    if (!alvovalido(e, {false, clube})) return Resposta::falha("Time não encontrado");
    std::string erro;
    if (fora(classe, 0, kMaxCorCamisa, "Cor da camisa", &erro)) return Resposta::falha(erro);
    arquivoclube_ novo = e.clubes[static_cast<size_t>(clube)].dados;
    novo.cab.corcamisa = classe;
    return gravaclubeeditor(e, clube, novo);
}

Resposta poeescudo(Editor& e, int clube, const std::string& dado) {
    if (!alvovalido(e, {false, clube})) return Resposta::falha("Time não encontrado");
    std::string escudo = dado, erro;
    // An empty picture name is allowed and clears the badge.
    if (!confere(escudo, 25, "Escudo", nullptr, &erro)) return Resposta::falha(erro);
    if (!escudo.empty() && !nomedearquivo(escudo, false)) return Resposta::falha("Escudo: nome de figura inválido");
    arquivoclube_ novo = e.clubes[static_cast<size_t>(clube)].dados;
    novo.cab.escudo.set(escudo);
    return gravaclubeeditor(e, clube, novo);
}

bool aceitadanificado(Editor& e, int clube) {
    if (!alvovalido(e, {false, clube})) return false;
    // Only the in-memory flag is cleared; the next load reports the defect again.
    e.clubes[static_cast<size_t>(clube)].defeito.clear();
    return true;
}

Resposta salvaclube(Editor& e, int clube) {
    if (!alvovalido(e, {false, clube})) return Resposta::falha("Time não encontrado");
    // Writes the stored data unchanged, which also saves the file name corrected during loading.
    return gravaclubeeditor(e, clube, e.clubes[static_cast<size_t>(clube)].dados);
}

DadosSelecao ledadosselecao(const Editor& e, int pais) {
    DadosSelecao d;
    d.pais = pais;
    // Only the range is checked; a country without a team yields default values.
    if (pais < 0 || pais >= kNumSelecoes) return d;
    const registroselecao_& r = e.selecoes[static_cast<size_t>(pais)].dados.reg;
    d.nivel = r.nivel;
    d.tecnico = r.treinador.str();
    d.simbolo = r.escudo.str();
    d.corfundo = r.corfundo;
    d.cortexto = r.cortexto;
    return d;
}

namespace {

bool conferedadosselecao(DadosSelecao& d, std::string* erro) {
    if (fora(d.pais, 0, kNumSelecoes - 1, "País", erro)) return false;
    if (!confere(d.tecnico, 30, "Técnico", "Nome do técnico não inserido", erro)) return false;
    // A national team's level starts at 1, where a club's starts at 0.
    if (fora(d.nivel, 1, kMaxNivelClube, "Nível", erro)) return false;
    if (!confere(d.simbolo, 30, "Símbolo", nullptr, erro)) return false;
    if (!d.simbolo.empty() && !nomedearquivo(d.simbolo, false)) {
        *erro = "Símbolo: nome de figura inválido";
        return false;
    }
    if (!corvalida(d.corfundo) || !corvalida(d.cortexto)) {
        *erro = "Cor inválida";
        return false;
    }
    return true;
}

}  // namespace

Resposta adicionaselecao(Editor& e, const DadosSelecao& dado) {
    DadosSelecao d = dado;
    std::string erro;
    if (!conferedadosselecao(d, &erro)) return Resposta::falha(erro);
    // A record that exists but is not in use, with no coach or a wrong marker, is overwritten in
    // its current file.
    if (alvovalido(e, {true, d.pais}))
        return Resposta::falha("Esta seleção já existe, você pode edita-la clicando em editar");
    arquivoselecao_ novo{};
    registroselecao_& r = novo.reg;
    r.pais = d.pais;
    r.confederacao = d.pais == 131 ? 4 : confederacao(d.pais);
    r.treinador.set(d.tecnico);
    r.escudo.set(d.simbolo);
    r.corfundo = d.corfundo;
    r.cortexto = d.cortexto;
    r.nivel = d.nivel;
    r.marcador = kMarcadorSelecao;
    return gravaselecaoeditor(e, d.pais, novo);
}

Resposta editaselecao(Editor& e, int pais, const DadosSelecao& dado) {
    if (!alvovalido(e, {true, pais})) return Resposta::falha("Seleção não encontrada");
    DadosSelecao d = dado;
    d.pais = pais;
    std::string erro;
    if (!conferedadosselecao(d, &erro)) return Resposta::falha(erro);
    // The symbol is not changed here; poesimbolo does that.
    arquivoselecao_ novo = e.selecoes[static_cast<size_t>(pais)].dados;
    novo.reg.treinador.set(d.tecnico);
    novo.reg.corfundo = d.corfundo;
    novo.reg.cortexto = d.cortexto;
    novo.reg.nivel = d.nivel;
    if (bytesgravados(novo) == bytesgravados(e.selecoes[static_cast<size_t>(pais)].dados)) return {};
    return gravaselecaoeditor(e, pais, novo);
}

Resposta poesimbolo(Editor& e, int pais, const std::string& simbolo) {
    if (!alvovalido(e, {true, pais})) return Resposta::falha("Seleção não encontrada");
    DadosSelecao d = ledadosselecao(e, pais);
    d.simbolo = simbolo;
    std::string erro;
    // The whole record is checked again with the new symbol, so stored data that breaks the
    // current rules blocks the change.
    if (!conferedadosselecao(d, &erro)) return Resposta::falha(erro);
    arquivoselecao_ novo = e.selecoes[static_cast<size_t>(pais)].dados;
    novo.reg.escudo.set(d.simbolo);
    return gravaselecaoeditor(e, pais, novo);
}

std::string figuraescudo(std::string_view escudo) {
    const std::string nome(escudo);
    if (nomedearquivo(nome, false))
        for (const char* ext : {".png", ".gif", ".bmp"}) {
            std::string p = caminhojogo("teams/escudos/" + nome + ext);
            if (existearquivo(p)) return p;
        }
    std::string nulo = caminhojogo("teams/escudos/nullescudo.gif");
    // An empty result means neither the badge nor the fallback picture exists.
    return existearquivo(nulo) ? nulo : std::string{};
}

std::string figuracamisa(std::string_view escudo, int uniforme) {
    const std::string nome(escudo);
    if (!nomedearquivo(nome, false)) return {};
    // Uniform 2 picks the second folder; any other value uses the first.
    std::string p = caminhojogo((uniforme == 2 ? "teams/camisas2/" : "teams/camisas/") + nome + ".png");
    return existearquivo(p) ? p : std::string{};
}

std::string figurasimbolo(std::string_view simbolo) {
    const std::string nome(simbolo);
    if (!nomedearquivo(nome, false)) return {};
    for (const char* ext : {".png", ".gif"}) {
        std::string p = caminhojogo("teams/selecoes/" + nome + ext);
        if (existearquivo(p)) return p;
    }
    return {};
}

std::vector<std::string> listafiguras(bool selecoes) {
    const std::string pasta = caminhojogo(selecoes ? "teams/selecoes" : "teams/escudos");
    std::vector<std::string> r;
    // Results are grouped by extension in this order, not merged into one sorted list.
    for (const char* ext : {".gif", ".bmp", ".png"}) {
        auto v = listaarquivos(pasta, ext);
        r.insert(r.end(), v.begin(), v.end());
    }
    return r;
}

bool lenumero(std::string_view texto, int minimo, int maximo, const char* campo, int& valor, std::string* erro) {
    const std::string t = apara(texto);
    int v = 0;
    // from_chars accepts no leading '+' or inner spaces; for example " 12 " gives 12 after
    // trimming, while "12a" fails because fim stops before the end and an overflow fails through
    // ec.
    const auto [fim, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc{} || fim != t.data() + t.size() || v < minimo || v > maximo) {
        if (erro)
            *erro = std::string(campo) + " deve ser um número de " + std::to_string(minimo) + " a " + std::to_string(maximo);
        return false;
    }
    // valor is written only on success, so on failure the caller keeps its old value.
    valor = v;
    return true;
}

}  // namespace q12
