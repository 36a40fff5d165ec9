// The default world: enough complete clubs for every playable country and
// every continental draw, sane squads, shared stars, and reproducible bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/cores.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "editor/gerarmundo.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

using GerarMundo = teste::Fixture;

// Parsed default world shared by the read-only tests. arquivosclubes and clubes are parallel:
// index i in one names or holds the same club as index i in the other. selecoes is keyed by the
// country code read from each record, not by the file name.
struct Mundo {
    std::vector<std::string> arquivosclubes;
    std::vector<arquivoclube_> clubes;
    std::map<int, arquivoselecao_> selecoes;
};

// Built once, on the first call, through a function-local static, so the folder is read only once
// per run. Read failures are reported as expectation failures in whichever test calls first. The
// entry is still pushed, so the two vectors keep the same length and index alignment.
const Mundo& mundo() {
    static const Mundo m = [] {
        Mundo r;
        std::string teams = teste::mundopadrao() + "/teams";
        // Both pushes happen together on every pass, so m.arquivosclubes[i] is always the file
        // that filled m.clubes[i].
        for (auto& n : listaarquivos(teams, ".q12")) {
            arquivoclube_ a;
            EXPECT_EQ(leclube(teams + "/" + n, a), Leitura::ok) << n;
            r.arquivosclubes.push_back(n);
            r.clubes.push_back(a);
        }
        for (auto& n : listaarquivos(teams + "/selecoes", ".s11")) {
            arquivoselecao_ a;
            EXPECT_EQ(leselecao(teams + "/selecoes/" + n, a), Leitura::ok) << n;
            // A second file with the same pais would overwrite the first entry. The next check
            // ties each file name to its code, e.g. pais 29 must come from "29.s11".
            r.selecoes[a.reg.pais] = a;
            EXPECT_EQ(n, std::to_string(a.reg.pais) + ".s11");
        }
        return r;
    }();
    return m;
}

using teste::bytesde;

// Every file under teams/, relative name -> bytes.
std::map<std::string, std::vector<uint8_t>> conteudoteams(const std::string& pasta) { return teste::conteudo(pasta + "/teams"); }

// Headers are scanned only after the game folder is set, and varredura() and paisesoferecidos()
// are read only after that scan. The test keeps this call order. v.completos is indexed directly
// by country code.
TEST_F(GerarMundo, OfereceBrasilEOsNovePaisesJogaveisComClubesSuficientes) {
    poepastajogo(teste::mundopadrao());
    varrecabecalhos();
    const auto& v = varredura();
    auto ofer = paisesoferecidos();
    EXPECT_GE(v.completos[kBrasil], 200);
    // kBrasil plus nine other codes. Each must be offered and hold at least 22 complete clubs.
    for (int p : {kBrasil, 11, 195, 97, 65, 104, 3, 72, 154, 131}) {
        EXPECT_NE(std::find(ofer.begin(), ofer.end(), p), ofer.end()) << nomepais(p);
        EXPECT_GE(v.completos[static_cast<size_t>(p)], 22) << nomepais(p);
    }
    // Each bool comparison adds 0 or 1. An offered country with 50 complete clubs adds 1 to com42
    // and 0 to com82.
    int com42 = 0, com82 = 0;
    for (int p : ofer) {
        com42 += v.completos[static_cast<size_t>(p)] >= 42;
        com82 += v.completos[static_cast<size_t>(p)] >= 82;
    }
    EXPECT_GE(com42, 4);  // Brazil and at least three more
    EXPECT_GE(com82, 2);
}

// Quotas follow position in kLista, not the code itself.
TEST_F(GerarMundo, CadaPaisContinentalTemSuaCotaDeClubesCompletos) {
    poepastajogo(teste::mundopadrao());
    varrecabecalhos();
    static constexpr int kLista[56] = {29, 11, 195, 150, 46, 42, 60, 26, 151, 198, 131, 104, 65, 3,
                                       72, 97, 154, 162, 107, 192, 159, 21, 160, 171, 78, 9, 51, 38,
                                       68, 14, 57, 129, 1, 190, 43, 49, 143, 141, 62, 193, 85, 15,
                                       52, 31, 88, 179, 76, 142, 180, 27, 152, 54, 157, 59, 148, 44};
    for (int i = 0; i < 56; ++i) {
        // Index 0 needs 14, indexes 1..10 need 12, and the remaining 45 need 10. For example, i=5
        // gives 12 and i=11 gives 10.
        int cota = i == 0 ? 14 : i <= 10 ? 12 : 10;
        EXPECT_GE(varredura().completos[static_cast<size_t>(kLista[i])], cota) << nomepais(kLista[i]);
    }
}

// porestado starts zeroed by the {} initializer. The ASSERT aborts the test before an out-of-range
// estado could index past the array.
TEST_F(GerarMundo, ClubesBrasileirosCobremCadaEstadoEOsGrandesEnchemQuatroGrupos) {
    std::array<int, kNumEstados> porestado{};
    for (auto& c : mundo().clubes)
        if (c.cab.pais == kBrasil) {
            ASSERT_LT(c.cab.estado, kNumEstados);
            porestado[c.cab.estado]++;
        }
    for (int e = 0; e < kNumEstados; ++e) EXPECT_GE(porestado[static_cast<size_t>(e)], 6) << nomeestado(e);
    // Beyond the floor of 6 for every state, these four state indexes need 24 each.
    for (int e : {25, 18, 10, 22}) EXPECT_GE(porestado[static_cast<size_t>(e)], 24) << nomeestado(e);
}

// Checks every club header and squad one by one, then the best level reached in a handful of
// countries.
TEST_F(GerarMundo, ArquivosDeClubeCompletosComNomesUnicosEElencosSensatos) {
    const Mundo& m = mundo();
    ASSERT_GE(m.clubes.size(), 1000u);
    ASSERT_LE(m.clubes.size(), 1500u);
    std::set<std::string> nomes, escudos;
    // map::operator[] starts an unseen country at 0, so std::max below records the highest nivel
    // seen for it.
    std::map<int, int> topo;  // best level per country
    for (size_t i = 0; i < m.clubes.size(); ++i) {
        const auto& h = m.clubes[i].cab;
        const auto& e = m.clubes[i].elenco;
        // Adds the club's file name to every failure raised in this iteration.
        SCOPED_TRACE(m.arquivosclubes[i]);
        EXPECT_EQ(h.marcador, kMarcadorClube);
        EXPECT_EQ(h.completo, 1);
        EXPECT_TRUE(cabecalhoutil(h));
        EXPECT_GE(h.nivel, 1);
        EXPECT_LE(h.nivel, 25);
        EXPECT_GE(h.reputacao, 0);
        EXPECT_LE(h.reputacao, 5);
        EXPECT_GE(h.corcamisa, 0);
        EXPECT_LE(h.corcamisa, 6);
        EXPECT_NE(h.corfundo, h.cortexto);
        EXPECT_FALSE(h.nome.vazio());
        EXPECT_FALSE(h.nomecompleto.vazio());
        EXPECT_FALSE(h.estadio.vazio());
        EXPECT_FALSE(h.tecnico.vazio());
        // Only Brazilian clubs may carry a state. Every other club must leave estado at 0.
        if (h.pais != kBrasil) {
            EXPECT_EQ(h.estado, 0);
        }
        std::string nome;
        // Names are compared after minuscula1252 lowercasing, so two clubs differing only in case
        // count as a repeat.
        for (char c : h.nome.view()) nome += minuscula1252(c);
        EXPECT_TRUE(nomes.insert(nome).second) << "repeated short name " << h.nome.str();
        // Crest and file name: the same short, file-name safe ASCII.
        std::string esc = h.escudo.str();
        EXPECT_TRUE(escudos.insert(esc).second) << esc;
        EXPECT_LE(esc.size(), 21u);
        EXPECT_TRUE(std::all_of(esc.begin(), esc.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << esc;
        // The crest string doubles as the file stem and as the header's arquivo field. A crest
        // "abc_1" must come from "abc_1.q12".
        EXPECT_EQ(m.arquivosclubes[i], esc + ".q12");
        EXPECT_EQ(h.arquivo.str(), esc);
        topo[h.pais] = std::max(topo[h.pais], static_cast<int>(h.nivel));

        int n = 0, titulares = 0;
        // Counts players per position code. The ASSERT on posicao below keeps the index inside
        // these five slots.
        int porposicao[5] = {};
        for (int k = 0; k < kVagasElenco; ++k) {
            // Empty slots are skipped, so gaps between filled slots are allowed.
            if (vagavazia(e.nome[k])) continue;
            ++n;
            EXPECT_LE(e.nome[k].tamanho(), 20) << e.nome[k].str();
            EXPECT_GE(e.idade[k], 17);
            EXPECT_LE(e.idade[k], 41);
            ASSERT_LE(e.posicao[k], 4);
            porposicao[e.posicao[k]]++;
            // titular is summed as a count, so exactly eleven filled slots must be marked as
            // starters.
            titulares += e.titular[k];
            EXPECT_LE(e.lado[k], 1);
            EXPECT_LT(e.nacionalidade[k], kPersonalizado);
            EXPECT_NE(e.caract1[k], e.caract2[k]);
            // Goalkeeper traits must not exceed kSai. Outfield traits must lie in kArm..kVel.
            // Defenders and attackers are further limited to five traits each.
            if (e.posicao[k] == kGoleiro) {
                EXPECT_LE(e.caract1[k], kSai);
                EXPECT_LE(e.caract2[k], kSai);
            } else {
                EXPECT_GE(e.caract1[k], kArm);
                EXPECT_GE(e.caract2[k], kArm);
                EXPECT_LE(e.caract1[k], kVel);
                EXPECT_LE(e.caract2[k], kVel);
            }
            if (e.posicao[k] == kZagueiro) {
                for (int c : {e.caract1[k], e.caract2[k]})
                    EXPECT_TRUE(c == kDes || c == kMar || c == kCab || c == kRes || c == kVel) << c;
            }
            if (e.posicao[k] == kAtacante) {
                for (int c : {e.caract1[k], e.caract2[k]})
                    EXPECT_TRUE(c == kFin || c == kDri || c == kVel || c == kCab || c == kCru) << c;
            }
        }
        // The position minima add up to 2+3+3+5+3 = 16, matching the lower bound on squad size.
        EXPECT_GE(n, 16);
        EXPECT_LE(n, 25);
        EXPECT_EQ(titulares, 11);
        EXPECT_GE(porposicao[kGoleiro], 2);
        EXPECT_LE(porposicao[kGoleiro], 3);
        EXPECT_GE(porposicao[kLateral], 3);
        EXPECT_GE(porposicao[kZagueiro], 3);
        EXPECT_GE(porposicao[kMeioCampo], 5);
        EXPECT_GE(porposicao[kAtacante], 3);
    }
    // topo holds each country's best club level. These seven countries must reach at least 20.
    for (int p : {kBrasil, 11, 97, 65, 104, 3, 72}) EXPECT_GE(topo[p], 20) << nomepais(p);
}

// The world starts in the shape the life-cycle rules keep it in: nobody
// retires before 36 and youth comes in at 17..20, so ages spread evenly
// from 20 to 35 with a short tail, not as one cohort that ages together.
TEST_F(GerarMundo, IdadesEElencosComecamOndeOCicloDeVidaOsMantem) {
    // jogadores and somaelencos grow by the same n. One serves as the divisor for rates, the other
    // for the mean squad size.
    const Mundo& m = mundo();
    int jogadores = 0, veteranos = 0, somaidades = 0, clubes = 0, somaelencos = 0;
    std::map<int, int> porfaixa;  // five-year bands from 20
    for (const auto& c : m.clubes) {
        int n = 0;
        for (int k = 0; k < kVagasElenco; ++k) {
            if (vagavazia(c.elenco.nome[k])) continue;
            const int idade = c.elenco.idade[k];
            ++n;
            somaidades += idade;
            veteranos += idade >= 34;
            // Bands are (idade-20)/5: ages 20..24 go to band 0, 25..29 to band 1, 30..34 to band
            // 2. Ages under 20 and from 35 up are left out. Age 27 gives 7/5 = 1.
            if (idade >= 20 && idade < 35) ++porfaixa[(idade - 20) / 5];
        }
        jogadores += n;
        somaelencos += n;
        ++clubes;
    }
    ASSERT_GT(jogadores, 10000);
    const double media = static_cast<double>(somaidades) / jogadores;
    EXPECT_NEAR(media, 27.4, 0.3);
    EXPECT_NEAR(100.0 * veteranos / jogadores, 15.8, 1.0);
    // Three even bands: no cohort.
    for (const auto& [faixa, n] : porfaixa) EXPECT_NEAR(static_cast<double>(n) / jogadores, 0.28, 0.02) << faixa;
    EXPECT_NEAR(static_cast<double>(somaelencos) / clubes, 20.8, 0.4);
}

// Strengths too start where the rules keep them: each player's is in his
// slot's spare byte, growing with age up to the thirties and with the level
// of his club, as a long career leaves them; empty slots carry none.
TEST_F(GerarMundo, ForcasComecamOndeOCicloDeVidaAsMantem) {
    // Strength is read from each slot's extra byte. Filled slots must hold 1..100, and empty slots
    // must hold 0.
    const Mundo& m = mundo();
    std::map<int, std::pair<long, long>> poridade, pornivel;  // band -> (sum, count)
    long soma = 0, n = 0;
    for (const auto& c : m.clubes) {
        for (int k = 0; k < kVagasElenco; ++k) {
            const int f = c.elenco.extra[k];
            if (vagavazia(c.elenco.nome[k])) {
                EXPECT_EQ(f, 0);
                continue;
            }
            ASSERT_GE(f, 1);
            ASSERT_LE(f, 100);
            const int idade = c.elenco.idade[k];
            // Age bands: up to 20 goes to 0, 21..26 to 1, 27..32 to 2, and 33 or more to 3. Each
            // band accumulates (sum, count).
            auto& a = poridade[idade <= 20 ? 0 : idade <= 26 ? 1 : idade <= 32 ? 2 : 3];
            a.first += f;
            ++a.second;
            // Club levels 1..10, 11..20 and 21 or more go to bands 0, 1 and 2.
            auto& b = pornivel[c.cab.nivel <= 10 ? 0 : c.cab.nivel <= 20 ? 1 : 2];
            b.first += f;
            ++b.second;
            soma += f;
            ++n;
        }
    }
    // Mean of a band. 300 over 10 players gives 30. A band that never received a player is created
    // here as (0,0), which gives NaN, and every comparison below then fails.
    auto media = [](std::pair<long, long> x) { return static_cast<double>(x.first) / x.second; };
    // Up to 20, 21..26, 27..32, 33 and more.
    EXPECT_LT(media(poridade[0]), 25);
    EXPECT_GT(media(poridade[1]), media(poridade[0]) + 10);
    EXPECT_GT(media(poridade[2]), media(poridade[1]) + 10);
    EXPECT_LT(media(poridade[3]), media(poridade[2]) - 5);
    // Levels 1..10, 11..20, 21..25.
    EXPECT_LT(media(pornivel[0]), 25);
    EXPECT_GT(media(pornivel[2]), media(pornivel[1]) + 15);
    EXPECT_GT(media(pornivel[1]), media(pornivel[0]) + 25);
    // A thirty-season career of the largest world holds its mean at 43..44.5.
    EXPECT_NEAR(static_cast<double>(soma) / n, 43.5, 2.0);
}

// Every club and every national team must have a text colour that contrasts with its background by
// at least kContrasteMinimo, as measured by razaocontraste.
TEST_F(GerarMundo, NomeDeCadaClubeESelecaoLegivelNasSuasCores) {
    const Mundo& m = mundo();
    ASSERT_FALSE(m.clubes.empty());
    for (size_t i = 0; i < m.clubes.size(); ++i)
        EXPECT_GE(razaocontraste(m.clubes[i].cab.corfundo, m.clubes[i].cab.cortexto), kContrasteMinimo)
            << m.arquivosclubes[i];
    for (const auto& [pais, s] : m.selecoes)
        EXPECT_GE(razaocontraste(s.reg.corfundo, s.reg.cortexto), kContrasteMinimo) << nomepais(pais);
}

// nomesporpais maps a nationality to the set of player names found in all clubs. A national team's
// players are matched against it by name only.
TEST_F(GerarMundo, SelecoesCobremAsConfederacoesEDividemAsEstrelasDosClubes) {
    const Mundo& m = mundo();
    EXPECT_GE(m.selecoes.size(), 60u);
    std::set<int> paisescomclubes;
    std::map<int, std::set<std::string>> nomesporpais;
    for (auto& c : m.clubes) {
        paisescomclubes.insert(c.cab.pais);
        for (int k = 0; k < kVagasElenco; ++k)
            if (!vagavazia(c.elenco.nome[k])) nomesporpais[c.elenco.nacionalidade[k]].insert(c.elenco.nome[k].str());
    }
    // Any country that has clubs and whose confederacao code is 0 or 1 must also have a national
    // team.
    for (int p : paisescomclubes)
        if (confederacao(p) <= 1) {
            EXPECT_TRUE(m.selecoes.count(p)) << nomepais(p);
        }
    // Copa América and Eurocopa draws name these teams.
    for (int p : {51, 68, 100, 63, 160, 142, 171, 31, 180, 21, 159, 78, 162, 179, 192, 152, 193, 54, 52})
        EXPECT_TRUE(m.selecoes.count(p)) << nomepais(p);
    std::set<int> confs;
    for (auto& [pais, a] : m.selecoes) {
        const auto& r = a.reg;
        SCOPED_TRACE(std::string(nomepais(pais)));
        confs.insert(confederacao(pais));
        EXPECT_EQ(r.marcador, kMarcadorSelecao);
        EXPECT_EQ(r.completo, 1);
        EXPECT_TRUE(selecaocompleta(r));
        EXPECT_GE(r.nivel, 1);
        EXPECT_LE(r.nivel, 25);
        EXPECT_LE(r.reputacao, 5);
        EXPECT_FALSE(r.treinador.vazio());
        EXPECT_FALSE(r.escudo.vazio());
        EXPECT_GE(r.njogadores, 23);
        EXPECT_LE(r.njogadores, 28);
        int goleiros = 0, titulares = 0, dosclubes = 0;
        // Only the first njogadores entries are checked. Each must be filled, and the whole group
        // needs 1..3 goalkeepers and exactly 11 starters.
        for (int i = 0; i < r.njogadores; ++i) {
            EXPECT_FALSE(vagavazia(r.nome[i]));
            goleiros += r.posicao[i] == kGoleiro;
            titulares += r.titular[i];
            dosclubes += nomesporpais[pais].count(r.nome[i].str()) > 0;
        }
        EXPECT_GE(goleiros, 1);
        EXPECT_LE(goleiros, 3);
        EXPECT_EQ(titulares, 11);
        // For countries that have clubs, every national-team player must be a club player of that
        // nationality. Countries without clubs are exempt.
        if (paisescomclubes.count(pais)) {
            EXPECT_EQ(dosclubes, r.njogadores);
        }
    }
    // Exactly the confederation codes 0..5 must appear, no more and no fewer.
    EXPECT_EQ(confs, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Stronger footballing countries field stronger teams.
    EXPECT_GT(m.selecoes.at(kBrasil).reg.nivel, m.selecoes.at(44).reg.nivel);
}

TEST_F(GerarMundo, NomesInventadosNaoClubesReais) {
    static const char* kReais[] = {"Flamengo", "Corinthians", "Palmeiras", "Santos", "São Paulo", "Grêmio",
                                   "Internacional", "Cruzeiro", "Botafogo", "Fluminense", "Vasco da Gama",
                                   "Boca Juniors", "River Plate", "Peñarol", "Nacional", "Benfica", "Porto",
                                   "Sporting", "Arsenal", "Chelsea", "Liverpool", "Manchester United",
                                   "Real Madrid", "Barcelona", "Juventus", "Milan", "Inter", "Bayern",
                                   "Borussia Dortmund", "Ajax", "Olympique Marseille", "América", "Chivas"};
    std::set<std::string> nomes;
    for (auto& c : mundo().clubes) {
        // Names are stored as CP-1252 and converted to UTF-8 so that accented literals in the
        // lists can match. Only whole names are compared, so a name that merely contains a listed
        // one passes.
        nomes.insert(cp1252_para_utf8(c.cab.nome.view()));
        nomes.insert(cp1252_para_utf8(c.cab.nomecompleto.view()));
    }
    for (const char* r : kReais) EXPECT_FALSE(nomes.count(r)) << r;
    EXPECT_FALSE(nomes.count("Manchester City"));

    // Common first and family names meet often; the famous pairs must not.
    static const char* kFamosos[] = {"Thiago Silva", "David Silva", "Fernando Torres", "Luis Suárez",
                                     "Patrick Vieira", "Hugo Almeida", "Rui Costa", "Daniel Alves",
                                     "Lucas Moura", "Ricardo Carvalho", "Martín Cáceres", "Ronaldo"};
    std::set<std::string> pessoas;
    for (auto& c : mundo().clubes) {
        pessoas.insert(cp1252_para_utf8(c.cab.tecnico.view()));
        for (int k = 0; k < kVagasElenco; ++k) pessoas.insert(cp1252_para_utf8(c.elenco.nome[k].view()));
    }
    // People cover club coaches, every squad slot and national-team coaches, gathered into one set
    // before the famous names are checked.
    for (auto& [pais, s] : mundo().selecoes) pessoas.insert(cp1252_para_utf8(s.reg.treinador.view()));
    for (const char* f : kFamosos) EXPECT_FALSE(pessoas.count(f)) << f;
}

// The teams maps compare both file names and bytes. Equal maps therefore mean the same set of
// files with the same contents.
TEST_F(GerarMundo, MesmaSementeMesmosBytesESemArquivosVelhosAoRepetir) {
    std::string a = pasta() + "/a", b = pasta() + "/b";
    std::string erro;
    ASSERT_TRUE(gerarmundo(a, 77, &erro)) << erro;
    ASSERT_TRUE(gerarmundo(b, 77, &erro)) << erro;
    auto ca = conteudoteams(a);
    EXPECT_EQ(ca, conteudoteams(b));
    EXPECT_GT(ca.size(), 1000u);

    // Another seed into the same folder replaces the world instead of mixing two.
    ASSERT_TRUE(gerarmundo(b, 78, &erro)) << erro;
    auto cb = conteudoteams(b);
    EXPECT_NE(ca, cb);
    // After seed 78, going back to 77 must reproduce ca exactly. Any file left over from seed 78
    // would show up as an extra key.
    ASSERT_TRUE(gerarmundo(b, 77, &erro)) << erro;
    EXPECT_EQ(ca, conteudoteams(b));
}

// A file the generator never wrote must survive two regenerations with different seeds.
TEST_F(GerarMundo, MantemArquivosQueNaoGravou) {
    std::string p = pasta() + "/m";
    fs::create_directories(p + "/teams");
    std::ofstream(p + "/teams/meu_time.q12") << "x";
    ASSERT_TRUE(gerarmundo(p, 5));
    ASSERT_TRUE(gerarmundo(p, 6));
    EXPECT_TRUE(fs::exists(p + "/teams/meu_time.q12"));
}

// Records five draws after seeding with 99, then reseeds and runs the generator. The same five
// draws must follow, so gerarmundo must neither consume from nor reseed the game's generator.
TEST_F(GerarMundo, NaoMexeNoGeradorDoJogo) {
    semeiafixo(99);
    int antes[5];
    for (int& x : antes) x = random(1000000);
    semeiafixo(99);
    ASSERT_TRUE(gerarmundo(pasta() + "/r", 1));
    for (int x : antes) EXPECT_EQ(random(1000000), x);
}

// A path component is an ordinary file, so the folder cannot be created. The call must return
// false and fill erro.
TEST_F(GerarMundo, AvisaPastaQueNaoConsegueCriar) {
    std::ofstream(pasta() + "/arquivo") << "x";
    std::string erro;
    EXPECT_FALSE(gerarmundo(pasta() + "/arquivo/sub", 1, &erro));
    EXPECT_FALSE(erro.empty());
}

// Every entry under a folder: files with their bytes, folders and links marked.
std::map<std::string, std::string> arvore(const std::string& pasta) {
    // Symlinks are tested first, since is_directory follows links. Link targets are recorded, not
    // followed. generic_string gives '/' separators, so keys are portable.
    std::map<std::string, std::string> r;
    for (auto& e : fs::recursive_directory_iterator(pasta)) {
        const std::string rel = fs::relative(e.path(), pasta).generic_string();
        if (e.is_symlink()) r[rel] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory()) r[rel] = "<pasta>";
        else {
            auto b = bytesde(e.path());
            r[rel] = std::string(b.begin(), b.end());
        }
    }
    return r;
}

// Names whose entries differ between two snapshots (the bytes are too long to print).
std::vector<std::string> diferencas(const std::map<std::string, std::string>& a,
                                    const std::map<std::string, std::string>& b) {
    // Lists keys whose value differs or is missing in b, then keys present only in b. An empty
    // result means the snapshots are identical.
    std::vector<std::string> r;
    for (auto& [k, v] : a)
        if (!b.count(k) || b.at(k) != v) r.push_back(k);
    for (auto& [k, v] : b)
        if (!a.count(k)) r.push_back(k);
    return r;
}

// Club files a seed writes that another seed does not.
std::vector<std::string> soDe(uint64_t semente, uint64_t outra, const std::string& rascunho) {
    // Each seed writes into its own subfolder of rascunho. The result is the club file names the
    // first seed produces and the second does not.
    EXPECT_TRUE(gerarmundo(rascunho + "/a", semente));
    EXPECT_TRUE(gerarmundo(rascunho + "/b", outra));
    std::vector<std::string> r;
    for (auto& n : listaarquivos(rascunho + "/a/teams", ".q12"))
        if (!fs::exists(rascunho + "/b/teams/" + n)) r.push_back(n);
    return r;
}

TEST_F(GerarMundo, FalhaNoMeioDeixaAPastaComoEstava) {
    // These clubs are written by seed 6 but not seed 5, so regenerating a seed-5 folder with seed
    // 6 must create new files.
    const auto novos = soDe(6, 5, pasta() + "/rascunho");
    ASSERT_FALSE(novos.empty());
    const std::string p = pasta() + "/m";
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<bool(std::string*)> gera;
    };
    // Each case breaks a different step of a seed-6 run over a seed-5 world. Any partial write or
    // deletion would show up in the snapshot diff.
    const Caso casos[] = {
        {"a folder where a club file goes", [&] { fs::create_directory(p + "/teams/" + novos.back()); },
         [&](std::string* e) { return gerarmundo(p, 6, e); }},
        {"a read-only national-team folder",
         [&] {
             teste::doaaninguem(p);
             // Leaves the national-team folder readable and searchable but not writable, so
             // writing a team file there fails.
             fs::permissions(p + "/teams/selecoes", fs::perms::owner_read | fs::perms::owner_exec);
         },
         [&](std::string* e) {
             teste::ComoNinguem n;
             return gerarmundo(p, 6, e);
         }},
        {"a full disk while writing the list of generated files", [] {},
         [&](std::string* e) {
             // Each file may grow to 16 KB: every club fits, the list of names does not.
             rlimit antes{};
             getrlimit(RLIMIT_FSIZE, &antes);
             rlimit pouco = antes;
             pouco.rlim_cur = 16384;
             auto sinal = signal(SIGXFSZ, SIG_IGN);
             setrlimit(RLIMIT_FSIZE, &pouco);
             const bool r = gerarmundo(p, 6, e);
             setrlimit(RLIMIT_FSIZE, &antes);
             signal(SIGXFSZ, sinal);
             return r;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(p);
        // Every case starts from a fresh seed-5 world plus one user file, so earlier cases cannot
        // leak into later ones.
        ASSERT_TRUE(gerarmundo(p, 5));
        std::ofstream(p + "/teams/meu_time.q12") << "x";
        c.prepara();
        const auto antes = arvore(p);
        std::string erro;
        EXPECT_FALSE(c.gera(&erro));
        EXPECT_FALSE(erro.empty());
        // Comparing against an empty vector makes gtest print only the names that changed, instead
        // of the file bytes.
        EXPECT_EQ(diferencas(arvore(p), antes), std::vector<std::string>{});
        // Restores write access so that remove_all at the start of the next case, and the
        // fixture's cleanup, can delete the folder.
        fs::permissions(p + "/teams/selecoes", fs::perms::owner_all);
    }
}

TEST_F(GerarMundo, NuncaGravaAtravesDeUmLinkNoNomeTemporario) {
    // nomes.front() is a club only seed 5 writes, so its temporary name is guaranteed to be used
    // in this run.
    const auto nomes = soDe(5, 6, pasta() + "/rascunho");
    ASSERT_FALSE(nomes.empty());
    const std::string p = pasta() + "/m", vitima = pasta() + "/vitima";
    std::ofstream(vitima) << "intacta";
    fs::create_directories(p + "/teams/selecoes");
    // Links at a club file's temporary name, at ".mundo-gerado.tmp" and at a national team's
    // temporary name all point to vitima. Writing through any of them would change vitima's bytes.
    for (const std::string& n : {nomes.front() + ".tmp", std::string(".mundo-gerado.tmp"), std::string("selecoes/29.s11.tmp")})
        fs::create_symlink(vitima, p + "/teams/" + n);
    ASSERT_TRUE(gerarmundo(p, 5));
    EXPECT_EQ(bytesde(vitima), (std::vector<uint8_t>{'i', 'n', 't', 'a', 'c', 't', 'a'}));
    // symlink_status does not follow links, so this proves the club file was written as a fresh
    // regular file, not through the planted link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p + "/teams/" + nomes.front())));
    // No temporary file or folder is left behind.
    for (auto& e : fs::recursive_directory_iterator(p + "/teams"))
        EXPECT_TRUE(e.path().extension() != ".tmp" || e.is_symlink()) << e.path();
    for (auto& e : fs::directory_iterator(p + "/teams"))
        EXPECT_EQ(e.path().filename().string().find(".gerando"), std::string::npos) << e.path();
}

// The user edits one seed-5-only club and one national team written by every seed. Both must stay
// byte for byte under seed 6 and then seed 5.
TEST_F(GerarMundo, OutraSementeMantemOsArquivosQueOUsuarioMudou) {
    const auto so5 = soDe(5, 6, pasta() + "/rascunho");
    ASSERT_FALSE(so5.empty());
    const std::string p = pasta() + "/m";
    ASSERT_TRUE(gerarmundo(p, 5));
    // One club only this seed has, and a national team every seed writes.
    const std::string clube = p + "/teams/" + so5.front(), selecao = p + "/teams/selecoes/29.s11";
    arquivoclube_ a;
    ASSERT_EQ(leclube(clube, a), Leitura::ok);
    a.cab.nivel = 3;
    ASSERT_TRUE(gravaclube(clube, a));
    arquivoselecao_ s;
    ASSERT_EQ(leselecao(selecao, s), Leitura::ok);
    s.reg.treinador.set("Eu Mesmo");
    ASSERT_TRUE(gravaselecao(selecao, s));
    const auto meuclube = bytesde(clube), minhaselecao = bytesde(selecao);

    for (uint64_t semente : {6, 5}) {
        std::vector<std::string> mantidos;
        std::string erro;
        ASSERT_TRUE(gerarmundo(p, semente, &erro, &mantidos)) << erro;
        EXPECT_EQ(bytesde(clube), meuclube);
        EXPECT_EQ(bytesde(selecao), minhaselecao);
        // mantidos must list the kept files relative to teams, with the club first and the
        // national-team path second.
        EXPECT_EQ(mantidos, (std::vector<std::string>{so5.front(), "selecoes/29.s11"})) << semente;
        // The rest of the world follows the seed.
        if (so5.size() > 1) {
            // An untouched seed-5-only club disappears under seed 6 and comes back under seed 5.
            EXPECT_EQ(fs::exists(p + "/teams/" + so5[1]), semente == 5);
        }
    }
}

TEST_F(GerarMundo, RecusaNomeDePastaVazio) {
    const fs::path antes = fs::current_path();
    // Runs from inside pasta(). If "" were resolved as the current folder, teams would appear
    // there, and the next check would catch it.
    fs::current_path(pasta());
    std::string erro;
    EXPECT_FALSE(gerarmundo("", 1, &erro));
    EXPECT_FALSE(erro.empty());
    EXPECT_FALSE(fs::exists(pasta() + "/teams"));
    fs::current_path(antes);
    std::string s;
    // The command-line tool given an empty folder argument must exit non-zero and mention "pasta"
    // in its output.
    EXPECT_NE(teste::executa(std::string(QUADRELA_CLI) + " gerar-mundo ''", &s), 0);
    EXPECT_NE(s.find("pasta"), std::string::npos) << s;
}

}  // namespace
}  // namespace q12
