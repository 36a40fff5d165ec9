/*
 * Builds and shows the inbox messages of human-controlled clubs. enviarMensagem rejects clubs that
 * are not human, asks compoe for a body, sender, subject and fine flag, and appends a mensagem_
 * dated today to the career's list. A message stores only indexes (body, player, other club or
 * player, value); the text is built when shown, and indexes that no longer resolve show neutral
 * names. contarNaoLidas also marks as read anything older than 14 days, while naolidas only
 * counts. Body choice draws from random(), so sending a message consumes draws from the game
 * generator.
 */
#include "data/caixa.h"

#include <array>
#include <cmath>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12 {

namespace {

// Index 0 unused; (empty) entries are "".
constexpr std::array<const char*, 75> kCorpos = {
    "",
    "Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não aceitaremos uma má gestão financeira. Boa sorte!",
    "O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que foi uma pena leve.",
    "Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem pesada.",
    "O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena dura demais.",
    "O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o adversário.",
    "O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos foi uma pena execessiva.",
    "O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de suspensão.",
    "O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no adversário.",
    "O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de suspensão. Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com nosso time.",
    "O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma pena leve.",
    "Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a perna.",
    "Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso deram 2 jogos de suspensão.",
    "O jogador deu uma tesoura no adversário, será que ele pensa que futebol é luta-livre?",
    "Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de suspensão.",
    "O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. Nós da diretoria estamos preocupados, talvez eles estejam querendo prejudicar nosso time.",
    "Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar de xingar a mãe do árbitro...",
    "O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o tribunal só deu 2 jogos de suspensão.",
    "Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? Poxa assim fica complicado jogar neste time.",
    "Não gostei de você ter me multado. Se continuar assim o clima neste time vai ficar ruim.",
    "Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? Então, a culpa foi do tribunal por ter me dados vários jogos de suspensão.",
    "A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só desta vez.",
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana.",
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana.",
    "O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a disputa do campeonato.",
    "Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas fora.",
    "Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.",
    "Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo excessivo. Em 2 semanas estará bem.",
    "Entorce no tornozelo. Cerca de 3 semanas fora.",
    "Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.",
    "Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 semanas de molho.",
    "Problema no musculo adutor na coxa. 4 semanas de recuperação.",
    "O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.",
    "Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por algumas semanas.",
    "Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana estará recuperado para jogo.",
    "O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas semanas fora de jogo. ",
    "O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, tente poupar os que estão com menos energia.",
    "Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é a previsão de volta.",
    "Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se contundindo com mais facilidade e gravidade que os mais novos.",
    "Distenção muscular. Várias semanas fora.",
    "Grave contusão no músculo da virilha. Este jogador está com muito desgaste muscular.",
    "Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.",
    "O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.",
    "Grave lesão no joelho. O jogador ficará várias semanas parado.",
    "Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.",
    "Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.",
    "Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais goleadas como esta!",
    "Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a diretoria pedindo sua demissão.",
    "Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir sua saída do time.",
    "",
    "",
    "O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha no elenco. Talvez o problema seja o excesso de estrelas no time.",
    "A recente contratação causou uma divisão no elenco. Era de se esperar que isso ocorre-se pelo grande número de estrelas juntos.",
    "Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. Gostaria de ser negociado ou começar a participar dos jogos do time.",
    "Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. Gostaria de ser escalado nas próximas partidas.",
    "Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. Gostaria que meu contrato fosse renovado como uma nova oferta salarial ou que eu fosse negociado.",
    "Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação indefinida me deixa inseguro para continuar no clube. ",
    "Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. Esperamos que daqui pra frente as coisas acalmem.",
    "Os dois jogadores partiram para a briga depois de uma dividida no treino. A diretoria exige que as coisas se acalmem no clube.",
    "A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro de treinamento do time, o resultado é que o jogador acabou brigando fisicamente com membros da torcida organizada.",
    "Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida e acabou sendo agredido.",
    "Os torcedores receberam os jogadores com violência na entrada do CT hoje.",
    "Estou sendo submetido à um esforço excessivo. Esta situação está me deixando descontente com a sua comissão técnica. Gostaria de ser poupado por 1 ou mais jogos.",
    "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este excesso de jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos.",
    "",
    "",
    "",
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo toda minha gratidão!",
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo toda minha gratidão!",
    "O jogador que estava à venda foi vendido por ",
    "Há rumores que você será convidado para dirigir alguma seleção que disputará a copa em breve, nos da diretoria já estamos recebendo algumas informações. Em breve você deverá receber os convites.",
    "O jogador termina seu contrato em menos de 3 semanas.",
    "O jogador teve seu contrato encerrado.",
    "Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, comunicados etc. Não deixe de ler o manual.doc, que está na pasta principal onde o jogo foi instalado. Nele você encontrará estratégias financeiras, táticas etc.Também não deixe de visitar o fórum oficial no site do jogo,onde você poderá trocar idéias com outros jogadores, saber as últimas novidades e muito mais!",
    "O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite de 28 jogadores ele só poderá voltar quando tiver um lugar no elenco.",
};

// Shown where a message's index no longer names anything.
constexpr const char* kJogadorNeutro = "Jogador desconhecido";
constexpr const char* kClubeNeutro = "clube desconhecido";

Carreira& C() { return carreira(); }

// Rejects any out-of-range index, including the -1 that clubedojogador returns, so such a message
// is never sent.
bool clubehumano(int clube) {
    const auto& cs = C().clubes;
    return clube >= 0 && static_cast<size_t>(clube) < cs.size() && cs[static_cast<size_t>(clube)].humano;
}

std::string nomejogador(int j) {
    const auto& js = C().jogadores;
    // Player index 0 and anything past the list count as no player; an empty converted name also
    // shows the neutral text.
    if (j < 1 || static_cast<size_t>(j) >= js.size()) return kJogadorNeutro;
    std::string n = cp1252_para_utf8(js[static_cast<size_t>(j)].nome.view());
    return n.empty() ? kJogadorNeutro : n;
}

std::string nomeclube(int c) {
    const auto& cs = C().clubes;
    if (c < 0 || static_cast<size_t>(c) >= cs.size()) return kClubeNeutro;
    std::string n = cp1252_para_utf8(cs[static_cast<size_t>(c)].nome.view());
    return n.empty() ? kClubeNeutro : n;
}

// Body, sender and subject of a call; texto 0 means "send nothing".
struct Composicao {
    // The defaults are the board as sender (remetentemensagem maps 1 to "Diretoria") and the
    // welcome subject.
    int texto = 0, remetente = 1, assunto = 1;
    bool multa = false;
};

// Picks a body index into kCorpos and its sender and subject. A case that leaves texto at 0 sends
// nothing.
Composicao compoe(int categoria, int tipo) {
    Composicao r;
    switch (categoria) {
        case kCatBoasVindas:
            if (tipo == 0) r.texto = 73;
            else if (tipo == 1) r.texto = 1;
            break;
        case kCatExpulsao:
            // Suspensions come in 2, 3, 5 and 10 games; a value between
            // takes the bracket below it.
            if (tipo <= 1) break;
            // Example: 4 games gives bodies 7..11, the 3-game texts; 10 or more gives 2..3; 2
            // games gives 12..17. A 1-game suspension sends nothing.
            r.texto = tipo >= 10 ? 2 + random(2) : tipo >= 5 ? 4 + random(2) : tipo >= 3 ? 7 + random(5) : 12 + random(6);
            r.assunto = 2;
            r.multa = true;
            break;
        case kCatJogador:
            r.remetente = 3;
            switch (tipo) {
                // The comma operator sets both fields in one statement.
                case kJogAumento: r.texto = 67, r.assunto = 10; break;
                case kJogSemJogar: r.texto = 53 + random(2), r.assunto = 11; break;
                case kJogMulta: r.texto = 18 + random(4), r.assunto = 3; break;
                case kJogBriga: r.texto = 57 + random(2), r.assunto = 13; break;
                case kJogTorcida: r.texto = 59 + random(2), r.assunto = 14; break;
                case kJogCansado: r.texto = 62 + random(2), r.assunto = 11; break;
                default: break;
            }
            break;
        case kCatContusao:
            // 11..14 weeks sit between the table's brackets: the milder one.
            if (tipo <= 1) break;
            // Weeks to bodies: 5 weeks gives 32..35, 9 weeks gives 38..41, 15 or more gives
            // 42..45. A value of 1 or less sends nothing.
            r.texto = tipo == 2   ? 25 + random(3)
                      : tipo == 3 ? 28 + random(2)
                      : tipo == 4 ? 30 + random(2)
                      : tipo <= 6 ? 32 + random(4)
                      : tipo == 7 ? 36 + random(2)
                      : tipo <= 14 ? 38 + random(4)
                                   : 42 + random(4);
            r.remetente = 5;
            r.assunto = 4;
            break;
        case kCatGoleada:
            r.texto = 46 + random(3);
            r.remetente = 2;
            // Subjects 5..7 are the three fan subject lines.
            r.assunto = 5 + random(3);
            break;
        case kCatNoticia:
            // Subject 8 names the player and the club in outro.
            if (tipo == 0) r.texto = 22 + random(3), r.remetente = 4, r.assunto = 8;
            else if (tipo == 1) r.texto = 70, r.assunto = 16;
            break;
        case kCatEstrelas: r.texto = 51 + random(2), r.assunto = 9; break;
        case kCatVendido: r.texto = 69, r.assunto = 15; break;
        case kCatContrato:
            if (tipo == 0) r.texto = 71, r.assunto = 17;
            else if (tipo == 1) r.texto = 72, r.assunto = 18;
            break;
        case kCatEmprestimo: r.texto = 74, r.assunto = 19; break;
        default: break;
    }
    return r;
}

int clubedojogador(int jogador) {
    const auto& js = C().jogadores;
    // Out of range gives -1, which clubehumano rejects.
    if (jogador < 1 || static_cast<size_t>(jogador) >= js.size()) return -1;
    return js[static_cast<size_t>(jogador)].clube;
}

}  // namespace

bool enviarMensagem(int clube, int categoria, int tipo, int valor, int outro, int jogador) {
    // A sale message needs a player. This check comes before the human-club check, so neither
    // costs a random draw.
    if (categoria == kCatVendido && jogador < 1) return false;
    if (!clubehumano(clube)) return false;
    const Composicao k = compoe(categoria, tipo);
    // Composition draws only for human clubs, because non-human ones returned earlier.
    if (k.texto == 0) return false;
    Carreira& c = C();
    mensagem_ m{};
    m.clube = clube;
    // The date stamped here is what contarNaoLidas ages against.
    m.data = c.hoje;
    m.texto = k.texto;
    m.remetente = k.remetente;
    m.assunto = k.assunto;
    m.jogador = jogador;
    m.outro = outro;
    m.valor = valor;
    m.multa = k.multa ? 1 : 0;
    // Messages are only appended, so a message's position in this list is its identity for
    // mensagensdoclube and lermensagem.
    c.mensagens.push_back(m);
    return true;
}

int contarNaoLidas(int clube) {
    Carreira& c = C();
    int n = 0;
    for (mensagem_& m : c.mensagens) {
        if (m.clube != clube || m.lida) continue;
        // Example: hoje 100 and data 85 gives 15, so the message is marked read; data 86 is still
        // counted.
        if (c.hoje - m.data > 14) m.lida = 1;
        else ++n;
    }
    return n;
}

int naolidas(int clube) {
    int n = 0;
    // Counts the same unread messages as contarNaoLidas but changes nothing.
    for (const mensagem_& m : C().mensagens) n += m.clube == clube && !m.lida;
    return n;
}

std::string textonaolidas(int n) {
    if (n <= 0) return "Sem novas notícias";
    if (n == 1) return "1 notícia não lida";
    return std::to_string(n) + " notícias não lidas";
}

std::vector<int32_t> mensagensdoclube(int clube) {
    const auto& ms = C().mensagens;
    std::vector<int32_t> r;
    if (clube < 0) return r;
    // The list is in order of creation, so newest first is the list backwards.
    for (size_t i = ms.size(); i-- > 0;)
        if (ms[i].clube == clube) r.push_back(static_cast<int32_t>(i));
    return r;
}

// Index 0 and any out-of-range index give an empty body.
const char* textocorpo(int n) { return n >= 1 && n < static_cast<int>(kCorpos.size()) ? kCorpos[static_cast<size_t>(n)] : ""; }

std::string remetentemensagem(const mensagem_& m) {
    switch (m.remetente) {
        case 1: return "Diretoria";
        case 2: return "Torcida";
        case 3: return "Jogador: " + nomejogador(m.jogador);
        case 4: return "Imprensa";
        case 5: return "Dep. Médico";
        default: return "";
    }
}

std::string assuntomensagem(const mensagem_& m) {
    // Computed for every subject; an invalid player gives the neutral name.
    const std::string j = nomejogador(m.jogador);
    switch (m.assunto) {
        case 1: return "Bem vindo ao " + nomeclube(m.clube);
        case 2: return j + " expulso";
        case 3: return ":que negócio é esse?";
        case 4: return j + " contundido";
        case 5: return "O bicho vai pegar!";
        case 6: return "Não aceitamos goleadas!";
        case 7: return "Desse jeito você vai cair";
        // outro is a club index for subjects 8 and 15 and a player index for subject 13.
        case 8: return j + " vai para o " + nomeclube(m.outro);
        case 9: return "Racha no elenco causado por " + j;
        case 10: return "Agradecimento";
        case 11: return "Reclamação";
        case 12: return "Estou sem contrato";
        case 13: return "Briga entre " + j + " e " + nomejogador(m.outro);
        case 14: return "Torcida briga com " + j;
        case 15: return j + " vendido ao " + nomeclube(m.outro);
        case 16: return "Convites para seleção";
        case 17: return "Contrato se encerrando: " + j;
        case 18: return "Contrato encerrado: " + j;
        case 19: return j + " não pode voltar.";
        default: return "";
    }
}

std::string corpomensagem(const mensagem_& m) {
    std::string t = textocorpo(m.texto);
    // Body 69 ends with "vendido por ", and the sale value follows in words.
    if (m.texto == 69) t += textodinheiro(m.valor);
    return t;
}

bool lermensagem(size_t indice) {
    auto& ms = C().mensagens;
    if (indice >= ms.size()) return false;
    ms[indice].lida = 1;
    // Marks the message read in every case and reports whether it carries a fine, leaving the fine
    // to the caller.
    return ms[indice].multa != 0;
}

void mensagensboasvindas() {
    // Type 0 picks body 73 for each human club.
    for (const int32_t h : C().estado.clubeshumanos) enviarMensagem(h, kCatBoasVindas, 0);
}

// The number of games is passed as the type, so compoe chooses the bracket from it.
void avisosuspensao(int jogador, int clube, int jogos) { enviarMensagem(clube, kCatExpulsao, jogos, 0, -1, jogador); }

void avisocontusao(int jogador, int clube, tdata ate) {
    // The runner dates an injury of w weeks at today + 7w + 2.
    const int semanas = static_cast<int>(std::lround((ate - C().hoje - 2) / 7.0));
    enviarMensagem(clube, kCatContusao, semanas, 0, -1, jogador);
}

// A player with no valid club gives -1, so nothing is sent.
void avisotressemanas(int jogador) { enviarMensagem(clubedojogador(jogador), kCatContrato, 0, 0, -1, jogador); }
void avisoexpirado(int jogador) { enviarMensagem(clubedojogador(jogador), kCatContrato, 1, 0, -1, jogador); }
void avisosatisfeito(int jogador) { enviarMensagem(clubedojogador(jogador), kCatJogador, kJogAumento, 0, -1, jogador); }
void avisocansado(int jogador, int clube) { enviarMensagem(clube, kCatJogador, kJogCansado, 0, -1, jogador); }

void avisocontratacaoestrela(int jogador, int clube) {
    // outro is the player's current club, which subject 8 names.
    enviarMensagem(clube, kCatNoticia, 0, 0, clubedojogador(jogador), jogador);
}
void avisoestrelasdemais(int jogador, int clube) { enviarMensagem(clube, kCatEstrelas, 0, 0, -1, jogador); }

void avisovenda(int jogador, int clube, int64_t preco) {
    // Clamped into the int32 field. Example: 3 000 000 000 becomes 2 147 483 647.
    const int32_t v = preco > INT32_MAX ? INT32_MAX : preco < INT32_MIN ? INT32_MIN : static_cast<int32_t>(preco);
    enviarMensagem(clube, kCatVendido, 0, v, clubedojogador(jogador), jogador);
}

// The message goes to the owning club named by dono.
void avisodevolucaobloqueada(int jogador, int dono) { enviarMensagem(dono, kCatEmprestimo, 0, 0, -1, jogador); }

}  // namespace q12
