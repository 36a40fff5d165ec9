// National-team tournaments on the default world: set-up, a whole edition
// played by the day cycle, the invitation of a human, call-ups, saving.
#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/diadejogo.h"
#include "career/novojogo.h"
#include "comum/fixture.h"
#include "competitions/registro.h"
#include "competitions/selecoes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "saves/salvos.h"

namespace q12::teste {
namespace {

class Selecoes : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }
    // A Brazilian career of divisions of 10 with the three tournaments and
    // one human in the first division.
    void cria(uint64_t semente = 11, int nhumanos = 1) {
        poepastajogo(mundopadrao());
        semeiafixo(semente);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = {kBrasil};
        o.formato = 4;
        o.estadual = false;
        o.copa = o.inter1 = o.inter2 = false;
        o.copamundo = o.eurocopa = o.copaamerica = true;
        o.nhumanos = nhumanos;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const auto d1 = clubesdadivisao(0, 1);
        for (int h = 0; h < nhumanos; ++h)
            ASSERT_EQ(escolhetime(h, d1[static_cast<size_t>(h)], h ? "Bia" : "Ana", kBrasil), "");
        const auto r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        hub_ = r.tela == PrimeiraTela::hub;
    }
    // One day as the screens run it; false at the season end.
    bool umdia() {
        if (hub_)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro();
        const PosDia p = posdia();
        hub_ = p.depois != TelaSeguinte::diadejogo;
        ultima_ = p.tela;
        return p.tela != TelaSeguinte::fimtemporada;
    }
    static int participantes() {
        int n = 0;
        for (const selecao_& s : carreira().selecoes)
            if (s.clube >= 0) n += carreira().clubes[static_cast<size_t>(s.clube)].participa[kPartSelecao];
        return n;
    }
    bool hub_ = true;
    TelaSeguinte ultima_ = TelaSeguinte::hub;
};

TEST_F(Selecoes, Eurocopa2012InteiraComConviteDoHumano) {
    cria();
    Carreira& c = carreira();
    ASSERT_EQ(torneioativo(), kEurocopa);
    const torneioselecoes_ t0 = torneio();
    EXPECT_EQ(t0.ngrupos, 4);
    EXPECT_EQ(std::string(nomepais(t0.sede)), "Polônia");
    // Its four venues are the host's own cities.
    for (int v = 1; v <= 4; ++v)
        EXPECT_EQ(localselecoes(v), (std::array<std::string, 4>{"Varsóvia", "Poznán", "Gdansk", "Wroclaw"}[v - 1]));
    std::set<int> membros;
    for (const auto& g : gruposselecoes())
        for (const int32_t x : g) {
            ASSERT_GE(x, c.estado.nclubes + c.estado.nextras);
            membros.insert(x);
        }
    EXPECT_EQ(membros.size(), 16u);
    EXPECT_EQ(participantes(), 16);

    const int humano = c.estado.humanos[0];
    const int clube = c.estado.clubeshumanos[0];
    int dias = 0, diasdotorneio = 0, selecao = -1, diasnohub = 0;
    bool viuoitoemquartas = false, viuquatronafinal = false;
    while (umdia() && ++dias < 400) {
        if (selecao < 0) selecao = selecaodotecnicohumano(humano);
        const torneioselecoes_ t = torneio();
        if (c.estado.tipodia == kEurocopa) {
            ++diasdotorneio;
            if (t.etapa == 4) viuoitoemquartas = participantes() == 8;
            if (t.etapa == 6) viuquatronafinal = participantes() == 4;
            // The human's club never plays on a tournament day.
            EXPECT_FALSE(clubejoganodia(clube, kLiga));
            // The national-team hub opens exactly on the days his team plays.
            if (selecao >= 0) {
                const bool joga = clubejoganodia(selecao, kEurocopa);
                EXPECT_EQ(ultima_ == TelaSeguinte::hubselecoes, joga) << "etapa " << t.etapa;
                diasnohub += joga;
            }
        }
    }
    ASSERT_LT(dias, 400);
    EXPECT_GE(diasnohub, 3);  // at least the three group days
    // The automatic decisions take the first team offered.
    ASSERT_GE(selecao, 0);
    EXPECT_EQ(diasdotorneio, 6);
    EXPECT_TRUE(viuoitoemquartas);
    EXPECT_TRUE(viuquatronafinal);
    EXPECT_TRUE(conferetorneio().empty()) << conferetorneio().front();
    EXPECT_EQ(participantes(), 0);
    const auto lugares = colocacoestorneio();
    for (const int x : lugares) EXPECT_TRUE(membros.count(x));
    EXPECT_EQ(torneio().edicoes[2], 1);
    EXPECT_EQ(torneio().edicoes[0], 0);
    // The human's national team is given back, and so is his manager.
    EXPECT_EQ(c.clubes[static_cast<size_t>(selecao)].tecnico, -1);
    EXPECT_EQ(c.clubes[static_cast<size_t>(selecao)].humano, 0);
    EXPECT_EQ(c.tecnicos[static_cast<size_t>(humano)].selecaoatual, 0);
    EXPECT_EQ(c.tecnicos[static_cast<size_t>(humano)].clube, clube);
    EXPECT_TRUE(c.convocados.empty());
    // Titles: champion, runner-up, third and fourth.
    const int comp = achacompeticao(kEurocopa, -1);
    int titulos = 0;
    for (const historico_& h : c.titulos) titulos += h.competicao == comp;
    EXPECT_EQ(titulos, 4);
    // Every league fixture was played.
    for (const jogo_& j : c.tabela) {
        if (j.tipo == kLiga) {
            EXPECT_TRUE(j.jogado);
        }
    }
}

// The groups live in their own area: drawing them leaves the continental
// group tables alone, and a season end writing those leaves the groups.
TEST_F(Selecoes, GruposNaoDividemAreaComOsContinentais) {
    cria();
    Carreira& c = carreira();
    uint8_t inter[sizeof c.estado.tabelasinter];
    std::memset(c.estado.tabelasinter, 0x5A, sizeof inter);
    std::memcpy(inter, c.estado.tabelasinter, sizeof inter);
    ASSERT_TRUE(montatorneio(kCopaMundo));
    EXPECT_EQ(std::memcmp(inter, c.estado.tabelasinter, sizeof inter), 0);
    const auto grupos = gruposselecoes();
    std::memset(c.estado.tabelasinter, 0xFF, sizeof inter);
    EXPECT_EQ(gruposselecoes(), grupos);
}

// A tournament whose groups cannot be filled is not played that year: no
// club -1 in a fixture, a message, and nobody flagged as taking part.
TEST_F(Selecoes, GrupoIncompletoCancelaOAnoComAviso) {
    struct Caso {
        int tipo;
        const char* semtime;  // country left without a national team ("": all of Africa)
    };
    for (const Caso caso : {Caso{kCopaMundo, ""}, Caso{kCopaAmerica, "Brasil"}, Caso{kEurocopa, "Alemanha"}}) {
        cria();
        Carreira& c = carreira();
        const std::string semtime = caso.semtime;
        int velho = -1;
        for (selecao_& s : c.selecoes) {
            if ((semtime.empty() && s.continente == 2) || nomepais(s.pais) == semtime) s.clube = -1;
            else velho = s.clube;
        }
        c.clubes[static_cast<size_t>(velho)].participa[kPartSelecao] = 1;  // stale
        std::string aviso;
        EXPECT_FALSE(montatorneio(caso.tipo, &aviso)) << caso.tipo;
        EXPECT_NE(aviso.find("não será disputada"), std::string::npos) << aviso;
        EXPECT_EQ(torneioativo(), 0);
        EXPECT_TRUE(gruposselecoes().empty());
        EXPECT_EQ(participantes(), 0);
        iniciatorneio(caso.tipo);
        for (const jogo_& j : c.tabela) EXPECT_NE(j.tipo, caso.tipo);
    }
}

TEST_F(Selecoes, SedesPelasEdicoesSemSairDaTabela) {
    cria();
    const std::vector<std::pair<int, const char*>> mundo = {
        {0, "Brasil"},  {1, "Rússia"}, {10, "Alemanha"}, {11, "Brasil"},    {20, "Japão"}, {21, "Brasil"},
        {50, "Japão"},  {51, "Brasil"}, {57, "México"}, {1000, "Japão"}, {-3, "Brasil"}};
    for (auto [e, nome] : mundo) EXPECT_EQ(std::string(nomepais(sedecopamundo(e))), nome) << e;
    const std::vector<std::tuple<int, int, const char*>> outras = {
        {kCopaAmerica, 0, "Argentina"}, {kCopaAmerica, 6, "Colômbia"}, {kCopaAmerica, 7, "Argentina"},
        {kCopaAmerica, 56, "Argentina"}, {kEurocopa, 1, "França"},     {kEurocopa, 54, "Ucrânia"},
        {kEurocopa, 99, "Polônia"}};
    for (auto [tipo, e, nome] : outras) EXPECT_EQ(std::string(nomepais(sedecontinental(tipo, e))), nome) << e;
    // Far editions still draw a full World Cup.
    torneioselecoes_ t = torneio();
    t.edicoes[0] = 75;
    gravatorneio(t);
    EXPECT_TRUE(montatorneio(kCopaMundo));
    EXPECT_FALSE(localselecoes(8).empty());
}

TEST_F(Selecoes, CopaDoMundoComSedeSemSelecao) {
    cria();
    Carreira& c = carreira();
    // Brasil hosts edition 0; without its team Europe sends 14.
    for (selecao_& s : c.selecoes)
        if (s.pais == kBrasil) s.clube = -1;
    ASSERT_TRUE(montatorneio(kCopaMundo));
    int europeus = 0;
    for (const auto& g : gruposselecoes())
        for (const int32_t x : g) europeus += confederacao(c.clubes[static_cast<size_t>(x)].pais) == 0 &&
                                              c.clubes[static_cast<size_t>(x)].pais != 131;
    EXPECT_EQ(europeus, 14);
}

// The mixing after the strength sort is kept; how often does Europe's
// strongest team qualify? Reported in the closing note.
TEST_F(Selecoes, MisturaDaClassificacaoEuropeia) {
    cria();
    Carreira& c = carreira();
    int forte = -1, nivel = -1, europeus = 0;
    for (const selecao_& s : c.selecoes)
        if (s.continente == 0) {
            ++europeus;
            if (s.nivel > nivel) nivel = s.nivel, forte = s.clube;
        }
    int entrou = 0;
    constexpr int kVezes = 2000;
    for (int k = 0; k < kVezes; ++k) {
        ASSERT_TRUE(montatorneio(kCopaMundo));
        entrou += c.clubes[static_cast<size_t>(forte)].participa[kPartSelecao];
    }
    const double fracao = static_cast<double>(entrou) / kVezes;
    std::printf("[ medida ] %d seleções europeias; a mais forte se classifica em %.1f %% das Copas\n", europeus,
                100.0 * fracao);
    EXPECT_GT(fracao, 0.15);
    EXPECT_LT(fracao, 0.85);
}

TEST_F(Selecoes, ConvocacaoContaEDevolveOsJogadores) {
    cria();
    Carreira& c = carreira();
    const int sel = gruposselecoes()[0][0];
    const auto proprios = std::vector<int32_t>(elenco(sel).begin(), elenco(sel).end());
    FiltroConvocacao f;
    std::vector<int32_t> goleiros, linha;
    for (const int32_t j : buscaconvocaveis(sel, f)) {
        EXPECT_EQ(c.jogadores[static_cast<size_t>(j)].nacionalidade, c.clubes[static_cast<size_t>(sel)].pais);
        EXPECT_LT(c.jogadores[static_cast<size_t>(j)].clube, c.estado.nclubes + c.estado.nextras);
        (c.jogadores[static_cast<size_t>(j)].posicao == kGoleiro ? goleiros : linha).push_back(j);
    }
    ASSERT_GE(goleiros.size(), 4u);
    ASSERT_GE(linha.size(), 21u);
    std::vector<int32_t> lista;
    for (int k = 0; k < 2; ++k) lista.push_back(goleiros[static_cast<size_t>(k)]);
    for (int k = 0; k < 14; ++k) lista.push_back(linha[static_cast<size_t>(k)]);
    EXPECT_FALSE(convocacaocompleta(lista));
    EXPECT_FALSE(confirmaconvocacao(sel, lista));
    lista.push_back(linha[14]);  // 15 outfield players: enough, as the text and the check say
    EXPECT_TRUE(convocacaocompleta(lista));
    for (int k = 15; k < 20; ++k) lista.push_back(linha[static_cast<size_t>(k)]);
    EXPECT_FALSE(podeconvocar(lista, linha[20]));  // 20 outfield players at most
    EXPECT_FALSE(podeconvocar(lista, lista[3]));   // already in
    lista.push_back(goleiros[2]);
    EXPECT_FALSE(podeconvocar(lista, goleiros[3]));  // 3 goalkeepers at most
    EXPECT_TRUE(convocacaocompleta(lista));

    const int origem = c.jogadores[static_cast<size_t>(linha[0])].clube;
    const int antes = c.clubes[static_cast<size_t>(origem)].njogadores;
    ASSERT_TRUE(confirmaconvocacao(sel, lista));
    EXPECT_EQ(c.jogadores[static_cast<size_t>(linha[0])].clube, sel);
    EXPECT_EQ(c.jogadores[static_cast<size_t>(proprios[0])].clube, -1);
    EXPECT_EQ(static_cast<int>(elenco(sel).size()), static_cast<int>(lista.size()));
    EXPECT_EQ(c.clubes[static_cast<size_t>(sel)].njogadores, static_cast<int>(lista.size()));
    EXPECT_LT(c.clubes[static_cast<size_t>(origem)].njogadores, antes);
    devolveconvocados();
    EXPECT_EQ(c.jogadores[static_cast<size_t>(linha[0])].clube, origem);
    EXPECT_EQ(c.clubes[static_cast<size_t>(origem)].njogadores, antes);
    EXPECT_EQ(std::vector<int32_t>(elenco(sel).begin(), elenco(sel).end()), proprios);

    // Filters: a name's start, case ignored; strength and stars.
    const std::string nome = cp1252_para_utf8(c.jogadores[static_cast<size_t>(linha[0])].nome.str());
    f.nome = nome.substr(0, 3);
    for (char& ch : f.nome) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto achados = buscaconvocaveis(sel, f);
    EXPECT_NE(std::find(achados.begin(), achados.end(), linha[0]), achados.end());
    f = {};
    f.forca = 3;
    f.estrelas = true;
    for (const int32_t j : buscaconvocaveis(sel, f)) {
        EXPECT_GE(c.jogadores[static_cast<size_t>(j)].forca, 51);
        EXPECT_TRUE(c.jogadores[static_cast<size_t>(j)].estrela);
    }
}

// Two humans: the second cannot take the team the first coaches.
TEST_F(Selecoes, ConviteDesabilitaSelecaoDeOutroHumano) {
    struct Escolhe : DecisoesAutomaticas {
        std::array<bool, 8> livres{};
        int vistos = 0;
        int conviteselecao(int, int tipo, const std::array<int, 8>&, const std::array<bool, 8>& l, int s) override {
            EXPECT_EQ(tipo, kEurocopa);
            livres = l;
            ++vistos;
            return s;
        }
    } escolhe;
    cria(11, 2);
    Carreira& c = carreira();
    // Both clubs in division 1: both are offered row 1.
    poedecisoes(&escolhe);
    while (c.estado.tipodia != kEurocopa && umdia()) {
    }
    EXPECT_EQ(escolhe.vistos, 2);
    const int a = selecaodotecnicohumano(c.estado.humanos[0]);
    const int b = selecaodotecnicohumano(c.estado.humanos[1]);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(std::count(escolhe.livres.begin(), escolhe.livres.end(), false), 1);
}

// A damaged block from a saved file (counts and indexes out of range) is
// read without leaving the arrays, and no fixture gets a club that does not exist.
TEST_F(Selecoes, BlocoDanificadoNaoQuebra) {
    cria();
    Carreira& c = carreira();
    torneioselecoes_ t = torneio();
    t.ngrupos = 99;
    t.etapa = 4;
    for (auto& g : t.grupos)
        for (auto& x : g) x = 1 << 30;
    t.indicesede = -7;
    t.sede = 5000;
    gravatorneio(t);
    convitesselecoes_ cv = convites();
    cv.nhumanas = 1000;
    cv.humanas[0] = -5;
    gravaconvites(cv);
    for (jogoselecao_& r : c.jogosselecoes) r.lado1 = r.lado2 = r.vencedor = 123456789;
    EXPECT_EQ(torneio().ngrupos, kGruposSelecoes);
    EXPECT_EQ(convites().nhumanas, 6);
    const size_t antes = c.tabela.size();
    progridetorneio(kEurocopa);
    for (int etapa = 4; etapa <= 8; ++etapa) {
        encerradiatorneio(kEurocopa);
        progridetorneio(kEurocopa);
    }
    for (size_t k = antes; k < c.tabela.size(); ++k) {
        EXPECT_GE(c.tabela[k].mandante, 0);
        EXPECT_LT(c.tabela[k].mandante, static_cast<int>(c.clubes.size()));
    }
    EXPECT_FALSE(conferetorneio().empty());
    EXPECT_EQ(localselecoes(1), "");
    EXPECT_EQ(selecaodotecnicohumano(c.estado.humanos[0]), -1);
}

// A save made on a tournament day: loaded, the same seed plays the same
// tournament to its end.
TEST_F(Selecoes, SalvoNoDiaDoTorneioCarregaEContinuaIgual) {
    cria();
    Carreira& c = carreira();
    while (!(c.estado.tipodia == kEurocopa && torneio().etapa == 2) && umdia()) {
    }
    ASSERT_EQ(c.estado.tipodia, kEurocopa);
    const std::vector<uint8_t> salvo = serializajogo(c);
    auto copia = std::make_unique<Carreira>();
    ASSERT_TRUE(desserializajogo(salvo.data(), salvo.size(), *copia)) << motivorecusa();
    EXPECT_EQ(serializajogo(*copia), salvo);
    EXPECT_EQ(std::memcmp(copia->estado.tabelasselecoes, c.estado.tabelasselecoes, sizeof c.estado.tabelasselecoes), 0);

    auto joga = [&] {
        semeiafixo(99);
        hub_ = true;
        while (torneio().terminado == 0 && umdia()) {
        }
        return colocacoestorneio();
    };
    const auto primeiro = joga();
    ASSERT_NE(primeiro[0], -1);
    const std::string arq = pasta() + "/torneio.s12";
    {
        FILE* f = std::fopen(arq.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(salvo.data(), 1, salvo.size(), f);
        std::fclose(f);
    }
    ASSERT_EQ(carregaarquivo(arq), Carga::ok);
    EXPECT_EQ(carreira().estado.tipodia, kEurocopa);
    EXPECT_EQ(joga(), primeiro);
}

}  // namespace
}  // namespace q12::teste
