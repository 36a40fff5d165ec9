/*
 * Builds a career's world. selecionapaises spreads each chosen country's scanned clubs over
 * divisions and records their file names; fichaclube previews one club from its file; carregamundo
 * then reads every club file and fills clubs, managers, players and the derived counts, relying on
 * clubes, arquivos, paises and nclubes as selecionapaises left them and on the human choices in
 * humanosnovos. carregaselecoes appends national teams as extra clubs with their own players.
 * Clubs at index nclubes and beyond are extra foreign clubs: their division comes from their level
 * and their base strength from kBaseNivel.
 */
#include "career/mundo.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "career/extras.h"
#include "club/mercado.h"
#include "club/mercadocpu.h"
#include "club/valores.h"
#include "competitions/selecoes.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "match/escalacao.h"

namespace q12 {

namespace {

// Rows are divisions 0..4 through divisaoentre; a row's four values are copied into a club's
// capacidades, and fichaclube sums them for its capacity figure.
constexpr int32_t kCapacidades[5][4] = {
    {2000, 9000, 700, 30}, {10000, 40000, 4000, 400}, {7000, 30000, 3000, 300},
    {6000, 15000, 1500, 100}, {2000, 9000, 700, 30}};
// Same rows as kCapacidades; carregamundo also copies all 20 values flat into precosdivisao.
constexpr int32_t kPrecos[5][4] = {{3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
// Starting cash by division when state championships are played; kCaixaSem is used otherwise, both
// chosen in caixainicial.
constexpr int64_t kCaixaEstaduais[5] = {2500000, 15000000, 12000000, 10000000, 2500000};
constexpr int64_t kCaixaSem[5] = {2000000, 12000000, 10000000, 7000000, 2000000};
// Indexed by a level already passed through nivelvalido, so indexes 1..25 and 9 are the only ones
// read.
constexpr int kBaseNivel[26] = {7, 7, 7, 7, 7, 7, 12, 12, 12, 12, 12, 15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};

// Levels above 25 become 9 and levels below 1 become 1.
int nivelvalido(int nivel) {
    if (nivel > 25) return 9;
    if (nivel < 1) return 1;
    return nivel;
}

// A division outside 0..4 uses row 0, the row of clubs outside the divisions.
int divisaoentre(int d) { return d >= 0 && d <= 4 ? d : 0; }

// Strength every player of a club starts from, before his random share.
int baseforca(int nivel, int divisao, bool extra) {
    // Example: level 15, division 1, formato 4 gives 15 + 20 = 35; the same club with another
    // formato gives 35 too, while division 4 gives 15 + 1 = 16 outside formato 4 and 15 in it. An
    // extra club of level 15 starts from kBaseNivel[15] = 25.
    if (extra) return kBaseNivel[nivel];
    static constexpr int kBonus10[5] = {0, 20, 15, 10, 0};
    static constexpr int kBonus20[5] = {1, 20, 15, 5, 1};
    const int d = divisaoentre(divisao);
    return nivel + (carreira().estado.formato == 4 ? kBonus10[d] : kBonus20[d]);
}

// A generated world keeps each player's strength in the squad's spare byte,
// so that it starts where the life-cycle rules keep it; the editor never sets
// the byte, and anything but a strength (old files hold 0) means the level
// rule decides.
int forcadoarquivo(int extra) { return extra >= 1 && extra <= 100 ? extra : 0; }

int64_t caixainicial(int divisao) {
    const int d = divisaoentre(divisao);
    return carreira().estado.estadual ? kCaixaEstaduais[d] : kCaixaSem[d];
}

// A player read from a file, with every value that indexes a table checked.
bool jogadordoarquivo(const elenco_& e, int k, int pais, jogador_& j) {
    // Empty places and positions above 4 yield no player; a nationality out of range falls back to
    // the club's country and characteristics above 13 become 0, to be drawn later by
    // completacaracts. The name is cut to 20 characters.
    if (vagavazia(e.nome[k])) return false;
    if (e.posicao[k] > 4) return false;
    j = jogadorvazio();
    j.nome.set(e.nome[k].view().substr(0, 20));
    j.estrela = e.estrela[k] ? 1 : 0;
    j.idade = e.idade[k];
    j.nacionalidade = e.nacionalidade[k] < kNumPaises ? e.nacionalidade[k] : pais;
    j.posicao = e.posicao[k];
    j.lado = e.lado[k] == 1 ? 1 : 0;
    j.extraarquivo = e.extra[k];
    j.titular = e.titular[k] != 0 ? 1 : 0;
    j.caract1 = e.caract1[k] <= 13 ? e.caract1[k] : 0;
    j.caract2 = e.caract2[k] <= 13 ? e.caract2[k] : 0;
    return true;
}

void completacaracts(jogador_& j) {
    // Only outfield players (posicao above 0) get missing characteristics drawn; goalkeepers keep
    // 0. funcao is derived afterwards so it sees the final characteristics.
    if (j.posicao > 0) {
        if (j.caract1 == 0) j.caract1 = 4 + random(8);
        if (j.caract2 == 0) j.caract2 = 4 + random(8);
    }
    j.funcao = derivafuncao(j);
    j.energia = 100;
    j.humor = 3;
}

}  // namespace

// Example: level 11 gives division 4, 12..16 give 3, 17 and 18 give 2, 19 and above give 1.
int divisaopornivel(int nivel) {
    if (nivel < 12) return 4;
    if (nivel <= 16) return 3;
    if (nivel <= 18) return 2;
    return 1;
}

bool carregamundo(const Progresso& progresso, std::string* erro) {
    Carreira& c = carreira();
    estado_& e = c.estado;
    // The progress callback is optional; it is told 20 after the files are read and 30 after the
    // players are built.
    auto avanca = [&](int p) {
        if (progresso) progresso(p);
    };

    // 1. Human slots, ticket prices, extra foreign clubs.
    for (auto& h : e.humanos) h = -1;
    std::copy(&kPrecos[0][0], &kPrecos[0][0] + 20, &c.precosdivisao[0][0]);
    // ntotal is taken after the extra clubs are added, and arquivos is resized again so every
    // club, extra ones included, has a file-name entry.
    c.clubes.resize(static_cast<size_t>(std::max(0, e.nclubes)));
    c.arquivos.resize(c.clubes.size());
    e.nextras = 0;
    if (!c.fantasia) adicionaclubesextras();
    const int ntotal = static_cast<int>(c.clubes.size());
    c.arquivos.resize(c.clubes.size());

    // 2. Manager slots and club files.
    c.tecnicos.assign(static_cast<size_t>(ntotal + kMaxHumanos), tecnicovazio());
    std::vector<arquivoclube_> imagens(static_cast<size_t>(ntotal));
    for (int j = 0; j < ntotal; ++j) {
        arquivoclube_& a = imagens[static_cast<size_t>(j)];
        a = arquivoclube_{};
        const std::string& nome = c.arquivos[static_cast<size_t>(j)];
        if (nome.empty()) continue;
        Leitura r = leclube(caminhojogo("teams/" + nome), a);
        // A read error aborts the whole load with a message; an absent file leaves the club with
        // an empty image, as an empty file name does.
        if (r == Leitura::erro) {
            if (erro) *erro = "Erro ao abrir o arquivo " + nome;
            return false;
        }
        if (r == Leitura::ausente) a = arquivoclube_{};
    }
    avanca(20);

    // 4. Clubs from their headers.
    for (int j = 0; j < ntotal; ++j) {
        // Fields chosen before loading are saved, the club is reset, then they are restored; the
        // header's name wins unless it is empty.
        clube_& cl = c.clubes[static_cast<size_t>(j)];
        const cabecalho_& h = imagens[static_cast<size_t>(j)].cab;
        const int paisescolhido = cl.pais;
        const int divisao = cl.divisao;
        const uint8_t humano = cl.humano;
        // The state groups are drawn before the club choice.
        const int32_t grupoestadual = cl.grupoestadual;
        const uint8_t noestadual = cl.participa[kPartEstadual];
        const std::string nomeescolhido = cl.nome.str();
        cl = clubevazio();
        cl.humano = humano;
        cl.divisao = divisao;
        cl.grupoestadual = grupoestadual;
        cl.participa[kPartEstadual] = noestadual;
        cl.nivel = h.nivel;
        cl.nome.set(h.nome.vazio() ? std::string_view(nomeescolhido) : h.nome.view());
        cl.corfundo = h.corfundo;
        cl.cortexto = h.cortexto;
        cl.escudo.set(h.escudo.view());
        cl.estadio.set(h.estadio.view());
        cl.estado = h.estado < kNumEstados ? h.estado : -1;
        cl.reputacao = std::clamp(h.reputacao, 0, 5);
        cl.corcamisa = std::clamp(h.corcamisa, 0, 6);
        cl.uniforme = 1;
        if (c.fantasia) cl.pais = kPersonalizado;
        else cl.pais = h.pais < kNumPaises && h.marcador == kMarcadorClube ? h.pais : paisescolhido;
        cl.diretoria = 100;
        cl.torcida = 100;
        // Extra clubs get their division from their level instead of the chosen one.
        if (j >= e.nclubes) cl.divisao = divisaopornivel(nivelvalido(cl.nivel));
        const int d = divisaoentre(cl.divisao);
        std::copy(kCapacidades[d], kCapacidades[d] + 4, cl.capacidades);
        std::copy(kPrecos[d], kPrecos[d] + 4, cl.precos);
        cl.caixa = din(caixainicial(cl.divisao)) + (1 + random(99)) * (kEscalaDinheiro / 100);
    }

    // 5. Managers; humans take over their clubs' entries.
    int m = 0;
    for (int j = 0; j < ntotal; ++j) {
        clube_& cl = c.clubes[static_cast<size_t>(j)];
        tecnico_& t = c.tecnicos[static_cast<size_t>(j)];
        t.nacionalidade = cl.pais;
        t.pais = cl.pais;
        t.clube = j;
        t.divisao = cl.divisao;
        t.ativo = 1;
        cl.tecnico = j;
        const cabecalho_& h = imagens[static_cast<size_t>(j)].cab;
        if (!cl.humano) {
            t.nome.set(h.tecnico.view());
            continue;
        }
        const humanonovo_* hn = nullptr;
        // If several new humans name the same club, the last one found takes it.
        for (const auto& x : c.humanosnovos)
            if (x.clube == j) hn = &x;
        if (m >= kMaxHumanos || !hn) {
            // More human clubs than slots, or no human chose it: the computer keeps it.
            cl.humano = 0;
            t.nome.set(h.tecnico.view());
            continue;
        }
        // The file's computer manager moves, without a club, into a spare entry so he stays in the
        // world, and the club's own entry becomes the human.
        tecnico_& deslocado = c.tecnicos[static_cast<size_t>(ntotal + m)];
        deslocado.nome.set(h.tecnico.view());
        deslocado.divisao = cl.divisao;
        deslocado.pais = cl.pais;
        deslocado.nacionalidade = cl.pais;
        deslocado.clube = -1;
        t.nome.set(hn->nome);
        t.nacionalidade = hn->nacionalidade;
        t.humano = 1;
        // By the human's slot, not by club order: slot k's turn shows manager humanos[k].
        e.humanos[hn - c.humanosnovos.data()] = j;
        ++m;
    }

    // 6. Players. Entry 0 is the dummy, so real players start at 1.
    c.jogadores.clear();
    c.jogadores.reserve(static_cast<size_t>(ntotal) * kVagasElenco + 1);
    c.jogadores.push_back(jogadorvazio());
    // Each club's players are contiguous; faixas holds their half-open range in jogadores, used
    // for strength and captain choice below.
    std::vector<std::pair<size_t, size_t>> faixas(static_cast<size_t>(ntotal));
    for (int j = 0; j < ntotal; ++j) {
        const elenco_& el = imagens[static_cast<size_t>(j)].elenco;
        faixas[static_cast<size_t>(j)].first = c.jogadores.size();
        for (int k = 0; k < kVagasElenco; ++k) {
            jogador_ p;
            if (!jogadordoarquivo(el, k, c.clubes[static_cast<size_t>(j)].pais, p)) continue;
            completacaracts(p);
            p.clube = j;
            c.jogadores.push_back(p);
        }
        faixas[static_cast<size_t>(j)].second = c.jogadores.size();
    }
    // Run once, after every club's players are appended, so the index sees the final vector.
    indexaelencos();

    // 7. Strength, value, wage; captain and set-piece taker.
    for (int j = 0; j < ntotal; ++j) {
        clube_& cl = c.clubes[static_cast<size_t>(j)];
        cl.nivel = nivelvalido(cl.nivel);
        const int b = baseforca(cl.nivel, cl.divisao, j >= e.nclubes);
        for (size_t i = faixas[static_cast<size_t>(j)].first; i < faixas[static_cast<size_t>(j)].second; ++i) {
            jogador_& p = c.jogadores[i];
            // A valid strength from the file is kept; otherwise base plus a random share, with
            // bonuses for starters and stars, capped at 100.
            p.forca = forcadoarquivo(p.extraarquivo);
            if (p.forca == 0) {
                int f = b + random(6);
                if (p.titular == 1) f += 8 + random(2);
                if (p.estrela) f += 7 + random(5);
                p.forca = std::min(f, 100);
            }
            // Value and wage are computed after strength, from the player's index in jogadores.
            p.passe = din(calcularPasse(static_cast<int>(i)));
            p.salario = din(salarioPedido(static_cast<int>(i)));
        }
        escolhecapitaobatedor(j, faixas[static_cast<size_t>(j)].first, faixas[static_cast<size_t>(j)].second);
    }
    avanca(30);

    // 9..11. Country counts, wage bills, squad counts.
    for (auto& p : c.paises) p.nclubespais = contaclubespais(p.pais);
    c.financas.assign(static_cast<size_t>(ntotal), financas_{});
    recalculafolhas(ntotal);
    contaposicoestodos(ntotal);
    conta_disponiveis_todos(ntotal);

    // 12. Transfer list.
    listaexcedentes();
    montalistatransferencias();

    // 13; the states' human marks (14) close world creation's first step.
    if (e.copamundo || e.eurocopa || e.copaamerica) carregaselecoes();
    return true;
}

void carregaselecoes() {
    Carreira& c = carreira();
    zeracontadoresselecoes();
    // National teams join before any calendar exists: they are fit from the
    // season's first day, never from an unset date.
    const tdata primeirodia = codificadata(2011 + std::max(1, c.estado.temporada), 1, 1);
    const std::string pasta = caminhojogo("teams/selecoes");
    std::vector<int> novasselecoes;
    novasselecoes.reserve(64);
    // Files that fail to read, carry another marker or name a country out of range are skipped.
    for (const std::string& nome : listaarquivos(pasta, ".s11")) {
        arquivoselecao_ a;
        if (leselecao(pasta + "/" + nome, a) != Leitura::ok) continue;
        registroselecao_& r = a.reg;
        if (r.marcador != kMarcadorSelecao) continue;
        if (r.pais < 0 || r.pais >= kNumPaises) continue;
        r.confederacao = r.pais == 131 ? 4 : confederacao(r.pais);
        // Levels index the strength table; anything else counts as none.
        if (r.nivel < 0 || r.nivel > 25) r.nivel = 0;

        // Each national team becomes a club appended after every other, with its own financas
        // entry; selecao_.clube points to it and the club's estado points back to the selecoes
        // entry.
        const int indclube = static_cast<int>(c.clubes.size());
        selecao_ s{};
        s.pais = r.pais;
        s.continente = r.confederacao;
        s.treinador.set(r.treinador.view());
        s.nivel = r.nivel;
        s.clube = indclube;
        c.selecoes.push_back(s);
        c.clubes.push_back(clubevazio());
        c.financas.push_back(financas_{});

        // The team's players are appended contiguously from here, a range later used for captain,
        // player and position counts.
        const size_t primeirojogador = c.jogadores.size();
        const int base = baseforcaselecao(r.nivel, c.estado.temporada);
        for (int i = 0; i < kVagasSelecao; ++i) {
            if (vagavazia(r.nome[i])) continue;
            if (r.posicao[i] < 0 || r.posicao[i] > 4) continue;
            jogador_ p = jogadorvazio();
            p.nome.set(r.nome[i].view().substr(0, 20));
            p.estrela = r.estrela[i] ? 1 : 0;
            p.idade = r.idade[i];
            p.posicao = r.posicao[i];
            p.titular = r.titular[i] != 0 ? 1 : 0;
            p.caract1 = r.caract1[i] >= 0 && r.caract1[i] <= 13 ? r.caract1[i] : 0;
            p.caract2 = r.caract2[i] >= 0 && r.caract2[i] <= 13 ? r.caract2[i] : 0;
            p.lado = r.lado[i] == 1 ? 1 : 0;
            p.nacionalidade = r.pais;
            p.clube = indclube;
            p.lesaoate = primeirodia;
            p.humor = 3;
            p.energia = 100;
            if (p.posicao > 0) {
                if (p.caract1 == 0) p.caract1 = 4 + random(8);
                if (p.caract2 == 0) p.caract2 = 4 + random(8);
            }
            p.funcao = derivafuncao(p);
            // Example: base 40, random 3, starter and star gives 40 + 3 + 3 + 5 = 51, kept within
            // 1..100.
            int f = base + random(6);
            if (p.titular == 1) f += 3;
            if (p.estrela) f += 5;
            p.forca = std::clamp(f, 1, 100);
            c.jogadores.push_back(p);
        }

        clube_& cl = c.clubes[static_cast<size_t>(indclube)];
        cl.nome.set(utf8_para_cp1252(nomepais(r.pais)));
        cl.nivel = r.nivel;
        cl.humano = 0;
        cl.corfundo = r.corfundo;
        cl.cortexto = r.cortexto;
        cl.escudo.set(r.escudo.view());
        cl.pais = r.pais;
        cl.reputacao = std::min<int>(r.reputacao, 5);
        cl.tecnico = -1;
        cl.estado = static_cast<int32_t>(c.selecoes.size() - 1);
        // Every counter row and tournament from kCopaMundo to kEurocopa starts at 0.
        for (int linha = 0; linha < 6; ++linha)
            for (int t = kCopaMundo; t <= kEurocopa; ++t) poecontador(cl, linha, t, 0);
        // In a tournament only once its set-up enters it.
        cl.participa[kPartSelecao] = 0;
        cl.diretoria = 100;
        cl.torcida = 100;
        escolhecapitaobatedor(indclube, primeirojogador, c.jogadores.size());
        cl.njogadores = static_cast<int32_t>(c.jogadores.size() - primeirojogador);
        for (size_t j = primeirojogador; j < c.jogadores.size(); ++j) ++cl.nposicao[c.jogadores[j].posicao];
        novasselecoes.push_back(indclube);
    }
    // Indexes and availability are rebuilt only when a team was added.
    if (!novasselecoes.empty()) {
        indexaelencos();
        conta_disponiveis_todos(static_cast<int>(c.clubes.size()));
    }
}

void selecionapaises(const std::vector<int>& paises, int formato) {
    Carreira& c = carreira();
    const Varredura& v = varredura();
    // Divisions hold 10 clubs in formato 4, else 20.
    const int tamanho = formato == 4 ? 10 : 20;
    c.clubes.clear();
    c.arquivos.clear();
    c.paises.clear();
    for (size_t k = 0; k < paises.size(); ++k) {
        const int codigo = paises[k];
        if (std::find(paises.begin(), paises.begin() + static_cast<std::ptrdiff_t>(k), codigo) !=
            paises.begin() + static_cast<std::ptrdiff_t>(k))
            continue;  // a country named twice is played once
        std::vector<size_t> idx;
        for (size_t i = 0; i < v.cabecalhos.size(); ++i)
            if (cabecalhoutil(v.cabecalhos[i]) && v.cabecalhos[i].pais == codigo) idx.push_back(i);
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return v.cabecalhos[a].nivel > v.cabecalhos[b].nivel; });
        pais_ p = paisvazio();
        p.pais = codigo;
        // Example with divisions of 20: 45 clubs give 2 divisions, 9 clubs give 0, raised to 1;
        // never more than 4.
        const int ndiv = std::min<int>(4, static_cast<int>(idx.size()) / tamanho);
        p.ndivisoes = std::max(1, ndiv);
        for (size_t n = 0; n < idx.size(); ++n) {
            clube_ cl = clubevazio();
            cl.nome = v.cabecalhos[idx[n]].nome;
            cl.pais = codigo;
            // Example: n = 25 with divisions of 20 gives d = 1, slot 5, division 2. Clubs past the
            // last division get division 0 and still join clubes and arquivos.
            const int d = static_cast<int>(n) / tamanho;
            const int slot = static_cast<int>(n) % tamanho;
            cl.divisao = d < p.ndivisoes ? d + 1 : 0;
            if (cl.divisao > 0) {
                p.divisoes[d][slot] = static_cast<int32_t>(c.clubes.size());
                p.classificacao[d][slot] = static_cast<int32_t>(c.clubes.size());
            }
            c.clubes.push_back(cl);
            c.arquivos.push_back(v.arquivos[idx[n]]);
        }
        c.paises.push_back(p);
    }
    // nclubes counts every club added, those outside the divisions included.
    c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
    c.estado.formato = formato;
}

fichaclube_ fichaclube(int clube) {
    fichaclube_ r;
    const Carreira& c = carreira();
    // An index out of range returns the default record untouched.
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return r;
    const clube_& cl = c.clubes[static_cast<size_t>(clube)];
    r.divisao = cl.divisao;
    r.nivel = nivelvalido(cl.nivel);
    for (int k = 0; k < 4; ++k) r.capacidade += kCapacidades[divisaoentre(cl.divisao)][k];
    r.caixa = caixainicial(cl.divisao);
    const std::string& nome = clube < static_cast<int>(c.arquivos.size()) ? c.arquivos[static_cast<size_t>(clube)] : "";
    arquivoclube_ a;
    // Without a file name, or when the file cannot be read, only division, level, capacity and
    // cash are filled.
    if (nome.empty() || leclube(caminhojogo("teams/" + nome), a) != Leitura::ok) return r;
    r.reputacao = std::clamp(a.cab.reputacao, 0, 5);
    r.estadio = a.cab.estadio.str();
    // Each player's strength as the load will draw it, at the mean of its
    // random share; the eleven is the best goalkeeper and the ten best others.
    const int b = baseforca(r.nivel, cl.divisao, clube >= c.estado.nclubes);
    double goleiro = -1;
    std::vector<double> outros;
    for (int k = 0; k < kVagasElenco; ++k) {
        jogador_ p;
        if (!jogadordoarquivo(a.elenco, k, cl.pais, p)) continue;
        // The means used: 2.5 for the base share, 8.5 for a starter, 9 for a star.
        double f = b + 2.5;
        if (p.titular == 1) f += 8.5;
        if (p.estrela) f += 9;
        f = std::min(f, 100.0);
        if (p.posicao == kGoleiro) goleiro = std::max(goleiro, f);
        else outros.push_back(f);
    }
    // Example: ten best outfield players at 43.5 and a goalkeeper at 35 give 470 / 11 = 42.7,
    // rounded to 43, with jogadores 11.
    std::sort(outros.begin(), outros.end(), std::greater<>());
    if (outros.size() > 10) outros.resize(10);
    if (goleiro >= 0) outros.push_back(goleiro);
    double soma = 0;
    for (double f : outros) soma += f;
    r.jogadores = static_cast<int>(outros.size());
    r.forca = outros.empty() ? 0 : static_cast<int>(std::lround(soma / static_cast<double>(outros.size())));
    return r;
}

}  // namespace q12
