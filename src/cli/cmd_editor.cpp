// "editor": the team editor without a screen. Lists, shows and changes clubs
// and national teams through the same functions as the editor's screens.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/comandos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "editor/editor.h"

namespace q12::cli {

namespace {

// Usage text. uso() prints it and returns 2, which keeps bad arguments apart from a failed action
// (1, from falha) and from a run that met damaged club files (3, set in editor()).
constexpr const char* kUso =
    "Uso: quadrela-cli editor listar [--selecoes]\n"
    "     quadrela-cli editor mostrar TIME\n"
    "     quadrela-cli editor definir TIME CAMPO VALOR\n"
    "     quadrela-cli editor novo-clube ARQUIVO campo=valor...\n"
    "     quadrela-cli editor excluir TIME\n"
    "     quadrela-cli editor nova-selecao PAIS tecnico=NOME [nivel=N] [simbolo=NOME]\n"
    "     quadrela-cli editor jogador TIME adicionar nome=NOME posicao=G|L|Z|M|A [pais=N] [idade=N]\n"
    "                                          [estrela=sim|nao] [lado=D|E] [c1=Fin] [c2=Dri]\n"
    "     quadrela-cli editor jogador TIME editar VAGA campo=valor...\n"
    "     quadrela-cli editor jogador TIME remover|envelhecer|convocar VAGA\n"
    "     quadrela-cli editor jogador TIME titular VAGA sim|nao\n"
    "     quadrela-cli editor jogador TIME lado VAGA D|E\n"
    "     quadrela-cli editor jogador TIME transferir VAGA DESTINO\n"
    "TIME: o nome do arquivo do clube (sem .q12), ou o código do país com --selecao.\n"
    "Campos do clube: nome, nomecompleto, tecnico, estadio, escudo, pais, estado, nivel, reputacao,\n"
    "corfundo, cortexto (#RRGGBB), corcamisa; da seleção: tecnico, nivel, corfundo, cortexto, simbolo.\n"
    "VAGA: o número mostrado na coluna # de 'mostrar'.\n"
    "Um arquivo de clube danificado (curto ou com valores fora da lista) só é gravado com --sobrescrever;\n"
    "com um deles na pasta o comando termina com código 3.\n";

int uso() {
    std::fputs(kUso, stderr);
    return 2;
}

// Failure path for a single action: prints the message on stderr and gives exit code 1.
int falha(const std::string& m) {
    std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
}

// Text typed on the command line goes through this before it is stored in a club, team or player
// field. Stored text is shown again through utf8().
std::string cp(const std::string& utf) { return utf8_para_cp1252(utf); }

// Colours are held with red in the lowest byte: 0x0000FF prints as "#FF0000", and 0x302010 as
// "#102030". lecor builds the same layout back.
std::string textocor(int32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return b;
}

bool lecor(const std::string& v, int32_t& cor, std::string* erro) {
    unsigned r = 0, g = 0, b = 0;
    char resto = 0;
    // The length must be exactly 7 and exactly three conversions must succeed. A character left
    // after the third pair would make sscanf return 4, so it is rejected.
    if (v.size() != 7 || std::sscanf(v.c_str(), "#%2x%2x%2x%c", &r, &g, &b, &resto) != 3) {
        *erro = "Cor inválida: '" + v + "' (use #RRGGBB)";
        return false;
    }
    // "#102030" gives r=0x10, g=0x20, b=0x30, stored as 0x302010.
    cor = static_cast<int32_t>(r | (g << 8) | (b << 16));
    return true;
}

// A code or one of the names the screens show (case ignored for letters).
bool lenome(const std::string& v, int n, std::string_view (*nome)(int), const char* campo, int& saida,
            std::string* erro) {
    // Compares against each name of the same length, byte by byte and ignoring letter case. The
    // cast to unsigned char keeps tolower defined for bytes above 127. When no name matches, the
    // value is read as a numeric code from 0 to n-1.
    for (int i = 0; i < n; ++i) {
        const std::string_view t = nome(i);
        if (t.size() != v.size()) continue;
        bool igual = true;
        for (size_t k = 0; k < t.size() && igual; ++k)
            igual = std::tolower(static_cast<unsigned char>(t[k])) == std::tolower(static_cast<unsigned char>(v[k]));
        if (igual) {
            saida = i;
            return true;
        }
    }
    return lenumero(v, 0, n - 1, campo, saida, erro);
}

bool leposicao(const std::string& v, int& p, std::string* erro) {
    // Tries the one-letter names first, then the full position texts. Both calls also accept a
    // numeric code.
    if (lenome(v, kNumPosicoes, letraposicao, "Posição", p, erro)) return true;
    return lenome(v, kNumPosicoes, textoposicao, "Posição", p, erro);
}

bool lecaract(const std::string& v, int& c, std::string* erro) {
    // Same two-step lookup as positions: short labels first, then the full characteristic texts.
    if (lenome(v, kNumCaracteristicas, siglacaract, "Característica", c, erro)) return true;
    return lenome(v, kNumCaracteristicas, textocaract, "Característica", c, erro);
}

bool lesimnao(const std::string& v, int& x, const char* campo, std::string* erro) {
    // Only these exact spellings are accepted. "Sim" or "yes" fail with the message in *erro.
    if (v == "sim" || v == "1") x = 1;
    else if (v == "nao" || v == "não" || v == "0") x = 0;
    else {
        *erro = std::string(campo) + ": use sim ou nao";
        return false;
    }
    return true;
}

bool lelado(const std::string& v, int& l, std::string* erro) {
    // Either letter case is accepted; the value stored is kDireito or kEsquerdo.
    if (v == "D" || v == "d") l = kDireito;
    else if (v == "E" || v == "e") l = kEsquerdo;
    else {
        *erro = "Lado: use D (direito) ou E (esquerdo)";
        return false;
    }
    return true;
}

// "campo=valor" pairs into a player; false with the message on a bad one.
bool campojogador(const std::string& par, JogadorEditor& j, bool& mudoucaract, std::string* erro) {
    // Splits at the first '=', so a value may itself contain '='.
    const auto igual = par.find('=');
    if (igual == std::string::npos) {
        *erro = "Esperado campo=valor: '" + par + "'";
        return false;
    }
    const std::string c = par.substr(0, igual), v = par.substr(igual + 1);
    // A name is always accepted, so it reaches the final return true. Every other field returns
    // its reader's result directly. For c1 and c2 the comma operator sets mudoucaract before
    // reading, so the flag is set even when the read fails.
    if (c == "nome") j.nome = cp(v);
    else if (c == "posicao") return leposicao(v, j.posicao, erro);
    else if (c == "pais") return lenumero(v, 0, kNumSelecoes - 1, "País", j.pais, erro);
    else if (c == "idade") return lenumero(v, kIdadeMinima, kIdadeMaxima, "Idade", j.idade, erro);
    else if (c == "estrela") return lesimnao(v, j.estrela, "Estrela", erro);
    else if (c == "lado") return lelado(v, j.lado, erro);
    else if (c == "c1") return mudoucaract = true, lecaract(v, j.caract1, erro);
    else if (c == "c2") return mudoucaract = true, lecaract(v, j.caract2, erro);
    else {
        *erro = "Campo desconhecido: '" + c + "' (nome, posicao, pais, idade, estrela, lado, c1, c2)";
        return false;
    }
    return true;
}

// One field of a club ("definir" and "novo-clube"): false with the message in *erro.
bool campoclube(const std::string& c, const std::string& v, DadosClube& d, std::string* erro) {
    // Text fields are stored as given, even when empty. pais, estado, nivel and reputacao must be
    // a code in range, and estado and reputacao also accept one of their display names. Colours
    // must be #RRGGBB.
    if (c == "nome") d.nome = cp(v);
    else if (c == "nomecompleto") d.nomecompleto = cp(v);
    else if (c == "tecnico") d.tecnico = cp(v);
    else if (c == "estadio") d.estadio = cp(v);
    else if (c == "escudo") d.escudo = cp(v);
    else if (c == "pais") return lenumero(v, 0, kNumSelecoes - 1, "País", d.pais, erro);
    else if (c == "estado") return lenome(v, kNumEstados, nomeestado, "Estado", d.estado, erro);
    else if (c == "nivel") return lenumero(v, 0, kMaxNivelClube, "Nível inicial", d.nivel, erro);
    else if (c == "reputacao") return lenome(v, 6, textoreputacao, "Reputação", d.reputacao, erro);
    else if (c == "corfundo") return lecor(v, d.corfundo, erro);
    else if (c == "cortexto") return lecor(v, d.cortexto, erro);
    else {
        *erro = "Campo desconhecido do clube: '" + c +
                "' (nome, nomecompleto, tecnico, estadio, escudo, pais, estado, nivel, reputacao, corfundo, cortexto, corcamisa)";
        return false;
    }
    return true;
}

bool camposelecao(const std::string& c, const std::string& v, DadosSelecao& d, std::string* erro) {
    // A national team's level starts at 1, where a club's starts at 0.
    if (c == "tecnico") d.tecnico = cp(v);
    else if (c == "simbolo") d.simbolo = cp(v);
    else if (c == "nivel") return lenumero(v, 1, kMaxNivelClube, "Nível", d.nivel, erro);
    else if (c == "corfundo") return lecor(v, d.corfundo, erro);
    else if (c == "cortexto") return lecor(v, d.cortexto, erro);
    else {
        *erro = "Campo desconhecido da seleção: '" + c + "' (tecnico, nivel, corfundo, cortexto, simbolo)";
        return false;
    }
    return true;
}

// "campo=valor" arguments from p[de] on, through one of the field readers.
template <typename D, typename F>
bool pares(const std::vector<std::string>& p, size_t de, D& d, F campo, std::string* erro) {
    // Stops at the first pair without '=' or with a rejected field. Fields read before it stay in
    // d, but every caller discards d on a false return.
    for (size_t k = de; k < p.size(); ++k) {
        const auto igual = p[k].find('=');
        if (igual == std::string::npos) {
            *erro = "Esperado campo=valor: '" + p[k] + "'";
            return false;
        }
        if (!campo(p[k].substr(0, igual), p[k].substr(igual + 1), d, erro)) return false;
    }
    return true;
}

// One command's state: the editor's loaded copy of the database and the club or national team
// abre() picked.
struct Contexto {
    Editor e;
    Alvo alvo;
    bool sobrescrever = false;  // --sobrescrever: the user confirms writing over a damaged club file
};

// Loads the editor's copy of the database and finds the named club or national team.
bool abre(Contexto& x, const std::string& nome, bool selecao, bool precisa = true) {
    // Every command loads the whole database first and prints the loader's warnings on stderr.
    // With precisa false (listar, novo-clube, nova-selecao) no target is looked up.
    std::string erro;
    if (!carregaeditor(x.e, {}, &erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return false;
    }
    for (const auto& a : x.e.avisos) std::fprintf(stderr, "Aviso: %s\n", a.c_str());
    if (!precisa) return true;
    x.alvo.selecao = selecao;
    if (selecao) {
        // A national team is named by its country code and must exist in the loaded data. A club
        // is named by its file name without .q12.
        if (!lenumero(nome, 0, kNumSelecoes - 1, "País", x.alvo.indice, &erro)) {
            std::fprintf(stderr, "%s\n", erro.c_str());
            return false;
        }
        if (!alvovalido(x.e, x.alvo)) {
            std::fprintf(stderr, "Não existe seleção de %s\n", std::string(nomepais(x.alvo.indice)).c_str());
            return false;
        }
    } else {
        x.alvo.indice = achaclube(x.e, nome);
        if (x.alvo.indice < 0) {
            std::fprintf(stderr, "Clube não encontrado: teams/%s.q12\n", nome.c_str());
            return false;
        }
        // --sobrescrever is applied only to the club the command names.
        if (x.sobrescrever) aceitadanificado(x.e, x.alvo.indice);
    }
    return true;
}

// True when any loaded club recorded a defect. editor() checks this after a command that
// succeeded.
bool danificado(const Editor& e) {
    for (const ClubeEditor& c : e.clubes)
        if (!c.defeito.empty()) return true;
    return false;
}

int listar(const Editor& e, bool selecoes) {
    if (selecoes) {
        // National teams print in the order listaselecoes returns them. Clubs are sorted by
        // country first.
        const auto l = listaselecoes(e);
        std::printf("%s %s %s\n", alinha("Cód.", 5).c_str(), alinha("Seleção Nacional", 28).c_str(), "Nível");
        for (int p : l)
            std::printf("%s %s %d\n", alinha(std::to_string(p), 5).c_str(), alinha(std::string(nomepais(p)), 28).c_str(),
                        e.selecoes[static_cast<size_t>(p)].dados.reg.nivel);
        std::printf("%s\n", quantidade(static_cast<long long>(l.size()), "seleção", "seleções").c_str());
        return 0;
    }
    auto l = listaclubes(e);
    ordenaclubes(e, l, ColunaClubes::pais);
    std::printf("%s %s %s %s\n", alinha("Arquivo", 22).c_str(), alinha("Clube", 26).c_str(), alinha("País", 20).c_str(), "Nível");
    for (int i : l) {
        const cabecalho_& c = e.clubes[static_cast<size_t>(i)].dados.cab;
        std::printf("%s %s %s %d\n", alinha(e.clubes[static_cast<size_t>(i)].arquivo, 22).c_str(), alinha(utf8(c.nome.str()), 26).c_str(),
                    alinha(std::string(nomepais(c.pais)), 20).c_str(), c.nivel);
    }
    std::printf("%s\n", quantidade(static_cast<long long>(l.size()), "clube", "clubes").c_str());
    return 0;
}

// Prints the header fields and then one row per listed player. The # column is the slot index plus
// one, which is the VAGA that jogador() turns back into an index.
int mostrar(const Contexto& x) {
    const Editor& e = x.e;
    if (x.alvo.selecao) {
        const registroselecao_& r = e.selecoes[static_cast<size_t>(x.alvo.indice)].dados.reg;
        std::printf("Seleção: %s (%d), teams/selecoes/%s.s11\n", std::string(nomepais(r.pais)).c_str(), r.pais,
                    e.selecoes[static_cast<size_t>(x.alvo.indice)].arquivo.c_str());
        std::printf("Técnico: %s\nNível: %d\nCores: fundo %s, texto %s\nSímbolo: %s\n", utf8(r.treinador.str()).c_str(), r.nivel,
                    textocor(r.corfundo).c_str(), textocor(r.cortexto).c_str(), utf8(r.escudo.str()).c_str());
    } else {
        const ClubeEditor& ce = e.clubes[static_cast<size_t>(x.alvo.indice)];
        const cabecalho_& c = ce.dados.cab;
        std::printf("Clube: %s, teams/%s.q12\n", utf8(c.nome.str()).c_str(), ce.arquivo.c_str());
        std::printf("Nome completo: %s\nNome abreviado: %s\nPaís: %s (%d)", utf8(c.nomecompleto.str()).c_str(),
                    utf8(c.nome.str()).c_str(), std::string(nomepais(c.pais)).c_str(), c.pais);
        if (c.pais == kBrasil) std::printf("  Estado: %s", std::string(nomeestado(c.estado)).c_str());
        std::printf("\nNível inicial: %d\nTécnico: %s\nEstádio: %s\nReputação: %s\n", c.nivel, utf8(c.tecnico.str()).c_str(),
                    utf8(c.estadio.str()).c_str(), std::string(textoreputacao(c.reputacao)).c_str());
        std::printf("Cores: fundo %s, texto %s; classe da camisa %d\nEscudo: %s\n", textocor(c.corfundo).c_str(),
                    textocor(c.cortexto).c_str(), c.corcamisa, utf8(c.escudo.str()).c_str());
    }
    // T marks a starter and E a star, '*' for yes and '-' for no.
    std::printf("%s %s %s %s %s %s %s %s %s\n", alinha("#", 3).c_str(), "T", "E", alinha("Nome", 36).c_str(),
                alinha("Posição", 11).c_str(), alinha("País", 20).c_str(), "Idade", alinha("Carac.", 16).c_str(), "Lado");
    const auto l = jogadoreslistados(e, x.alvo);
    for (int k : l) {
        const JogadorEditor j = lejogador(e, x.alvo, k);
        std::printf("%s %s %s %s %s %s %s %s %s\n", alinha(std::to_string(k + 1), 3).c_str(), j.titular ? "*" : "-",
                    j.estrela ? "*" : "-", alinha(utf8(j.nome), 36).c_str(), alinha(std::string(textoposicao(j.posicao)), 11).c_str(),
                    alinha(std::string(nomepais(j.pais)), 20).c_str(), alinha(std::to_string(j.idade), 5).c_str(),
                    alinha(textocaracteristicas(j.caract1, j.caract2), 16).c_str(), std::string(letralado(j.lado)).c_str());
    }
    std::printf("Total: %s, %s\n", quantidade(static_cast<long long>(l.size()), "jogador", "jogadores").c_str(),
                quantidade(contatitulares(e, x.alvo), "titular", "titulares").c_str());
    return 0;
}

// Turns an editor response into the exit code: the response's error and 1, or the success text and
// 0.
int resultado(const Resposta& r, const std::string& feito) {
    if (!r.ok) return falha(r.erro);
    std::printf("%s\n", feito.c_str());
    return 0;
}

// Reads the target's current data, changes the one field and writes the whole record back.
int definir(Contexto& x, const std::string& campo, const std::string& valor) {
    Editor& e = x.e;
    std::string erro;
    const int i = x.alvo.indice;
    if (x.alvo.selecao) {
        // simbolo, corcamisa and escudo use their own calls, not the data form.
        if (campo == "simbolo") return resultado(poesimbolo(e, i, cp(valor)), "Gravado");
        DadosSelecao d = ledadosselecao(e, i);
        if (!camposelecao(campo, valor, d, &erro)) return falha(erro);
        return resultado(editaselecao(e, i, d), "Gravado");
    }
    if (campo == "corcamisa") {
        int classe = 0;
        if (!lenumero(valor, 0, kMaxCorCamisa, "Cor da camisa", classe, &erro)) return falha(erro);
        return resultado(poecorcamisa(e, i, classe), "Gravado");
    }
    if (campo == "escudo") return resultado(poeescudo(e, i, cp(valor)), "Gravado");
    DadosClube d = ledadosclube(e, i);
    if (!campoclube(campo, valor, d, &erro)) return falha(erro);
    // An empty text keeps the old one, as in the edit form: say so rather than "Gravado".
    if (valor.empty() && (campo == "nome" || campo == "nomecompleto" || campo == "tecnico" || campo == "estadio"))
        return falha(std::string("Valor vazio: ") + campo + " não foi alterado");
    // The stored bytes are compared before and after the edit. Setting nivel to the value it
    // already has succeeds but reports "Nada mudou".
    const auto antes = bytesgravados(e.clubes[static_cast<size_t>(i)].dados);
    const Resposta r = editaclube(e, i, d);
    if (r.ok && bytesgravados(e.clubes[static_cast<size_t>(i)].dados) == antes) return resultado(r, "Nada mudou");
    return resultado(r, "Gravado");
}

int jogador(Contexto& x, const std::vector<std::string>& p) {
    // p: TIME ACAO [VAGA] [...]
    if (p.size() < 3) return uso();
    Editor& e = x.e;
    const std::string& acao = p[1];
    std::string erro;
    if (acao == "adicionar") {
        JogadorEditor j;
        // A new player's country defaults to the national team's own country, or for a club to
        // e.ultimopais, unless pais= is given.
        j.pais = x.alvo.selecao ? x.alvo.indice : e.ultimopais;
        bool caract = false;
        bool temposicao = false;
        for (size_t k = 2; k < p.size(); ++k) {
            if (!campojogador(p[k], j, caract, &erro)) return falha(erro);
            // The position is required, so its presence is checked on the raw arguments by prefix.
            // Passing c1 or c2 sets caract, which skips the default below.
            temposicao = temposicao || p[k].rfind("posicao=", 0) == 0;
        }
        if (!temposicao) return falha("Informe a posição (posicao=G|L|Z|M|A)");
        // As the form: both lists start at the position's first entry.
        if (!caract) j.caract1 = j.caract2 = primeiracaract(j.posicao);
        return resultado(adicionajogador(e, x.alvo, j), "Jogador adicionado");
    }
    int vaga = 0;
    // VAGA is 1-based, up to kVagasSelecao for national teams and kVagasElenco for clubs. "3"
    // becomes index 2.
    if (!lenumero(p[2], 1, x.alvo.selecao ? kVagasSelecao : kVagasElenco, "Vaga", vaga, &erro)) return falha(erro);
    --vaga;
    // Counts the arguments after VAGA. Each action needs its exact count, and any other shape
    // falls through to uso().
    const size_t extras = p.size() - 3;
    if (acao == "editar") {
        // Edits start from the stored player, so fields not given keep their values.
        JogadorEditor j = lejogador(e, x.alvo, vaga);
        j.nome.clear();  // keeps the name unless one is given
        bool caract = false;
        for (size_t k = 3; k < p.size(); ++k)
            if (!campojogador(p[k], j, caract, &erro)) return falha(erro);
        return resultado(editajogador(e, x.alvo, vaga, j), "Jogador alterado");
    }
    if (acao == "remover" && extras == 0) return resultado(removejogador(e, x.alvo, vaga), "Jogador removido");
    if (acao == "titular" && extras == 1) {
        int t = 0;
        if (!lesimnao(p[3], t, "Titular", &erro)) return falha(erro);
        return resultado(marcatitular(e, x.alvo, vaga, t != 0), "Gravado");
    }
    // Club-only actions are refused for national teams before their argument counts are checked,
    // so the refusal wins over a usage error.
    if (x.alvo.selecao && (acao == "envelhecer" || acao == "lado" || acao == "transferir" || acao == "convocar"))
        return falha("Ação só para clubes: " + acao);
    if (acao == "envelhecer" && extras == 0) return resultado(envelhece(e, x.alvo.indice, vaga), "Gravado");
    if (acao == "lado" && extras == 1) {
        int l = 0;
        if (!lelado(p[3], l, &erro)) return falha(erro);
        return resultado(poelado(e, x.alvo.indice, vaga, l), "Gravado");
    }
    if (acao == "transferir" && extras == 1) {
        // DESTINO is named like TIME, by club file name.
        const int destino = achaclube(e, p[3]);
        if (destino < 0) return falha("Clube não encontrado: teams/" + p[3] + ".q12");
        return resultado(transfere(e, x.alvo.indice, vaga, destino), "Jogador transferido");
    }
    if (acao == "convocar" && extras == 0) return resultado(convoca(e, x.alvo.indice, vaga), "Jogador convocado");
    return uso();
}

// p[1] is the new file name and the campo=valor pairs start at p[2]. Only fields that are given
// replace DadosClube's defaults.
int novoclube(Contexto& x, const std::vector<std::string>& p) {
    DadosClube d;
    d.arquivo = p[1];
    std::string erro;
    if (!pares(p, 2, d, campoclube, &erro)) return falha(erro);
    return resultado(adicionaclube(x.e, d), "Clube criado: teams/" + d.arquivo + ".q12");
}

int novaselecao(Contexto& x, const std::vector<std::string>& p) {
    DadosSelecao d;
    std::string erro;
    // The country code is read first. The || short-circuits, so no pair is read when the code is
    // rejected.
    if (!lenumero(p[1], 0, kNumSelecoes - 1, "País", d.pais, &erro) || !pares(p, 2, d, camposelecao, &erro))
        return falha(erro);
    return resultado(adicionaselecao(x.e, d), "Seleção criada: " + std::string(nomepais(d.pais)));
}

// Dispatches on the first positional word. Each action needs its exact number of words, and any
// other shape prints the usage and returns 2. --selecao switches TIME to a country code.
int executa(const Args& a, const std::vector<std::string>& p, Contexto& x) {
    const bool selecao = temopcao(a, "--selecao");
    if (p.empty()) return uso();
    const std::string& acao = p[0];
    if (acao == "listar" && p.size() == 1) {
        if (!abre(x, "", false, false)) return 1;
        return listar(x.e, temopcao(a, "--selecoes"));
    }
    if (acao == "novo-clube" && p.size() >= 2) return abre(x, "", false, false) ? novoclube(x, p) : 1;
    if (acao == "nova-selecao" && p.size() >= 2) return abre(x, "", false, false) ? novaselecao(x, p) : 1;
    // From here on every action names a target in p[1].
    if (p.size() < 2) return uso();
    if (acao == "mostrar" && p.size() == 2) return abre(x, p[1], selecao) ? mostrar(x) : 1;
    // Only clubs can be deleted. excluir with --selecao falls through to the usage text.
    if (acao == "excluir" && p.size() == 2 && !selecao)
        return abre(x, p[1], false) ? resultado(excluiclube(x.e, x.alvo.indice), "Clube excluído") : 1;
    if (acao == "definir" && p.size() == 4) return abre(x, p[1], selecao) ? definir(x, p[2], p[3]) : 1;
    if (acao == "jogador") {
        if (!abre(x, p[1], selecao)) return 1;
        // The action word is dropped, so jogador() sees TIME as p[0].
        return jogador(x, std::vector<std::string>(p.begin() + 1, p.end()));
    }
    return uso();
}

// Runs one command on a fresh context. A run that succeeded still ends with exit code 3 when any
// club file was found damaged.
int editor(const Args& a) {
    Contexto x;
    x.sobrescrever = temopcao(a, "--sobrescrever");
    // The option names given here are the ones posicionais(a, {...}) receives when picking out the
    // positional words.
    const int rc = executa(a, posicionais(a, {"--semente", "--pasta"}), x);
    // Damaged club files were met (each named in a warning): the run is not clean.
    if (rc == 0 && danificado(x.e)) return 3;
    return rc;
}

}  // namespace

REGISTRA_COMANDO("editor",
                 "listar|mostrar|definir|jogador|novo-clube|excluir|nova-selecao ...: o editor de times "
                 "(quadrela-cli editor para o uso completo)",
                 editor, {{"--selecao"}, {"--selecoes"}, {"--sobrescrever"}}, 16);

}  // namespace q12::cli
