-- The demo catalogue: menus of the suite's nine modules (UTF-8; run with isql-fb -ch UTF8).

insert into MENUS values (1, 'PRINCIPAL', 'Municípios', 1001, 'actCadMunicipios', 'mnu1101', 'Cadastros > Municípios > Municípios', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "Municípios" (ação 1001)
Acesse pelo menu Cadastros, escolha Municípios e depois Municípios.');
insert into MENUS values (2, 'PRINCIPAL', 'Distritos', 1002, 'actCadDistritos', 'mnu1102', 'Cadastros > Municípios > Distritos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "Distritos" (ação 1002)
Acesse pelo menu Cadastros, escolha Municípios e depois Distritos.');
insert into MENUS values (3, 'PRINCIPAL', 'Bairros', 1003, 'actCadBairros', 'mnu1103', 'Cadastros > Municípios > Bairros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "Bairros" (ação 1003)
Acesse pelo menu Cadastros, escolha Municípios e depois Bairros.');
insert into MENUS values (4, 'PRINCIPAL', 'Logradouros', 1004, 'actCadLogradouros', 'mnu1104', 'Cadastros > Municípios > Logradouros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "Logradouros" (ação 1004)
Acesse pelo menu Cadastros, escolha Municípios e depois Logradouros.');
insert into MENUS values (5, 'PRINCIPAL', 'Tipos de Logradouro', 1005, 'actCadTiposDeLogradouro', 'mnu1105', 'Cadastros > Municípios > Tipos de Logradouro', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "Tipos de Logradouro" (ação 1005)
Acesse pelo menu Cadastros, escolha Municípios e depois Tipos de Logradouro.');
insert into MENUS values (6, 'PRINCIPAL', 'CEP por Logradouro', 1006, 'actCadCepPorLogradouro', 'mnu1106', 'Cadastros > Municípios > CEP por Logradouro', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Municípios
    Opção "CEP por Logradouro" (ação 1006)
Acesse pelo menu Cadastros, escolha Municípios e depois CEP por Logradouro.');
insert into MENUS values (7, 'PRINCIPAL', 'Pessoa Física', 1007, 'actCadPessoaFisica', 'mnu1201', 'Cadastros > Pessoas > Pessoa Física', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Pessoas
    Opção "Pessoa Física" (ação 1007)
Acesse pelo menu Cadastros, escolha Pessoas e depois Pessoa Física.');
insert into MENUS values (8, 'PRINCIPAL', 'Pessoa Jurídica', 1008, 'actCadPessoaJuridica', 'mnu1202', 'Cadastros > Pessoas > Pessoa Jurídica', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Pessoas
    Opção "Pessoa Jurídica" (ação 1008)
Acesse pelo menu Cadastros, escolha Pessoas e depois Pessoa Jurídica.');
insert into MENUS values (9, 'PRINCIPAL', 'Unificação de Cadastros', 1009, 'actCadUnificacaoDeCadastros', 'mnu1203', 'Cadastros > Pessoas > Unificação de Cadastros', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Pessoas
    Opção "Unificação de Cadastros" (ação 1009)
Acesse pelo menu Cadastros, escolha Pessoas e depois Unificação de Cadastros.');
insert into MENUS values (10, 'PRINCIPAL', 'Endereços de Correspondência', 1010, 'actCadEnderecosDeCorrespondencia', 'mnu1204', 'Cadastros > Pessoas > Endereços de Correspondência', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Pessoas
    Opção "Endereços de Correspondência" (ação 1010)
Acesse pelo menu Cadastros, escolha Pessoas e depois Endereços de Correspondência.');
insert into MENUS values (11, 'PRINCIPAL', 'Dados da Entidade', 1011, 'actCadDadosDaEntidade', 'mnu1301', 'Cadastros > Entidade > Dados da Entidade', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Entidade
    Opção "Dados da Entidade" (ação 1011)
Acesse pelo menu Cadastros, escolha Entidade e depois Dados da Entidade.');
insert into MENUS values (12, 'PRINCIPAL', 'Órgãos e Unidades', 1012, 'actCadOrgaosEUnidades', 'mnu1302', 'Cadastros > Entidade > Órgãos e Unidades', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Entidade
    Opção "Órgãos e Unidades" (ação 1012)
Acesse pelo menu Cadastros, escolha Entidade e depois Órgãos e Unidades.');
insert into MENUS values (13, 'PRINCIPAL', 'Brasão e Cabeçalhos', 1013, 'actCadBrasaoECabecalhos', 'mnu1303', 'Cadastros > Entidade > Brasão e Cabeçalhos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Cadastros
  Submenu Entidade
    Opção "Brasão e Cabeçalhos" (ação 1013)
Acesse pelo menu Cadastros, escolha Entidade e depois Brasão e Cabeçalhos.');
insert into MENUS values (14, 'PRINCIPAL', 'Usuários', 1014, 'actSegUsuarios', 'mnu2101', 'Segurança > Usuários > Usuários', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Usuários
    Opção "Usuários" (ação 1014)
Acesse pelo menu Segurança, escolha Usuários e depois Usuários.');
insert into MENUS values (15, 'PRINCIPAL', 'Grupos de Usuários', 1015, 'actSegGruposDeUsuarios', 'mnu2102', 'Segurança > Usuários > Grupos de Usuários', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Usuários
    Opção "Grupos de Usuários" (ação 1015)
Acesse pelo menu Segurança, escolha Usuários e depois Grupos de Usuários.');
insert into MENUS values (16, 'PRINCIPAL', 'Permissões por Menu', 1016, 'actSegPermissoesPorMenu', 'mnu2103', 'Segurança > Usuários > Permissões por Menu', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Usuários
    Opção "Permissões por Menu" (ação 1016)
Acesse pelo menu Segurança, escolha Usuários e depois Permissões por Menu.');
insert into MENUS values (17, 'PRINCIPAL', 'Troca de Senha', 1017, 'actSegTrocaDeSenha', 'mnu2104', 'Segurança > Usuários > Troca de Senha', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Usuários
    Opção "Troca de Senha" (ação 1017)
Acesse pelo menu Segurança, escolha Usuários e depois Troca de Senha.');
insert into MENUS values (18, 'PRINCIPAL', 'Log de Acessos', 1018, 'actSegLogDeAcessos', 'mnu2201', 'Segurança > Auditoria > Log de Acessos', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Auditoria
    Opção "Log de Acessos" (ação 1018)
Acesse pelo menu Segurança, escolha Auditoria e depois Log de Acessos.');
insert into MENUS values (19, 'PRINCIPAL', 'Log de Alterações', 1019, 'actSegLogDeAlteracoes', 'mnu2202', 'Segurança > Auditoria > Log de Alterações', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Auditoria
    Opção "Log de Alterações" (ação 1019)
Acesse pelo menu Segurança, escolha Auditoria e depois Log de Alterações.');
insert into MENUS values (20, 'PRINCIPAL', 'Sessões Ativas', 1020, 'actSegSessoesAtivas', 'mnu2203', 'Segurança > Auditoria > Sessões Ativas', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Segurança
  Submenu Auditoria
    Opção "Sessões Ativas" (ação 1020)
Acesse pelo menu Segurança, escolha Auditoria e depois Sessões Ativas.');
insert into MENUS values (21, 'PRINCIPAL', 'Backup da Base de Dados', 1021, 'actUtiBackupDaBaseDeDados', 'mnu3101', 'Utilitários > Manutenção > Backup da Base de Dados', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Manutenção
    Opção "Backup da Base de Dados" (ação 1021)
Acesse pelo menu Utilitários, escolha Manutenção e depois Backup da Base de Dados.');
insert into MENUS values (22, 'PRINCIPAL', 'Restauração de Backup', 1022, 'actUtiRestauracaoDeBackup', 'mnu3102', 'Utilitários > Manutenção > Restauração de Backup', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Manutenção
    Opção "Restauração de Backup" (ação 1022)
Acesse pelo menu Utilitários, escolha Manutenção e depois Restauração de Backup.');
insert into MENUS values (23, 'PRINCIPAL', 'Atualização de Versão', 1023, 'actUtiAtualizacaoDeVersao', 'mnu3103', 'Utilitários > Manutenção > Atualização de Versão', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Manutenção
    Opção "Atualização de Versão" (ação 1023)
Acesse pelo menu Utilitários, escolha Manutenção e depois Atualização de Versão.');
insert into MENUS values (24, 'PRINCIPAL', 'Parâmetros Gerais', 1024, 'actUtiParametrosGerais', 'mnu3104', 'Utilitários > Manutenção > Parâmetros Gerais', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Manutenção
    Opção "Parâmetros Gerais" (ação 1024)
Acesse pelo menu Utilitários, escolha Manutenção e depois Parâmetros Gerais.');
insert into MENUS values (25, 'PRINCIPAL', 'Sobre o Sistema', 1025, 'actUtiSobreOSistema', 'mnu3201', 'Utilitários > Ajuda > Sobre o Sistema', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Ajuda
    Opção "Sobre o Sistema" (ação 1025)
Acesse pelo menu Utilitários, escolha Ajuda e depois Sobre o Sistema.');
insert into MENUS values (26, 'PRINCIPAL', 'Novidades da Versão', 1026, 'actUtiNovidadesDaVersao', 'mnu3202', 'Utilitários > Ajuda > Novidades da Versão', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Utilitários
  Submenu Ajuda
    Opção "Novidades da Versão" (ação 1026)
Acesse pelo menu Utilitários, escolha Ajuda e depois Novidades da Versão.');
insert into MENUS values (27, 'PRINCIPAL', 'Consulta de Municípios', 1027, 'actConConsultaDeMunicipios', 'mnu4101', 'Consultas > Cadastrais > Consulta de Municípios', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Municípios" (ação 1027)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Municípios.');
insert into MENUS values (28, 'PRINCIPAL', 'Consulta de Distritos', 1028, 'actConConsultaDeDistritos', 'mnu4102', 'Consultas > Cadastrais > Consulta de Distritos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Distritos" (ação 1028)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Distritos.');
insert into MENUS values (29, 'PRINCIPAL', 'Consulta de Bairros', 1029, 'actConConsultaDeBairros', 'mnu4103', 'Consultas > Cadastrais > Consulta de Bairros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Bairros" (ação 1029)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Bairros.');
insert into MENUS values (30, 'PRINCIPAL', 'Consulta de Logradouros', 1030, 'actConConsultaDeLogradouros', 'mnu4104', 'Consultas > Cadastrais > Consulta de Logradouros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Logradouros" (ação 1030)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Logradouros.');
insert into MENUS values (31, 'PRINCIPAL', 'Consulta de Tipos de Logradouro', 1031, 'actConConsultaDeTiposDeLogradouro', 'mnu4105', 'Consultas > Cadastrais > Consulta de Tipos de Logradouro', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Tipos de Logradouro" (ação 1031)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Tipos de Logradouro.');
insert into MENUS values (32, 'PRINCIPAL', 'Consulta de CEP por Logradouro', 1032, 'actConConsultaDeCepPorLogradouro', 'mnu4106', 'Consultas > Cadastrais > Consulta de CEP por Logradouro', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de CEP por Logradouro" (ação 1032)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de CEP por Logradouro.');
insert into MENUS values (33, 'PRINCIPAL', 'Consulta de Pessoa Física', 1033, 'actConConsultaDePessoaFisica', 'mnu4107', 'Consultas > Cadastrais > Consulta de Pessoa Física', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Pessoa Física" (ação 1033)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Pessoa Física.');
insert into MENUS values (34, 'PRINCIPAL', 'Consulta de Pessoa Jurídica', 1034, 'actConConsultaDePessoaJuridica', 'mnu4108', 'Consultas > Cadastrais > Consulta de Pessoa Jurídica', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Pessoa Jurídica" (ação 1034)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Pessoa Jurídica.');
insert into MENUS values (35, 'PRINCIPAL', 'Consulta da Unificação de Cadastros', 1035, 'actConConsultaDaUnificacaoDeCadastros', 'mnu4109', 'Consultas > Cadastrais > Consulta da Unificação de Cadastros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta da Unificação de Cadastros" (ação 1035)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta da Unificação de Cadastros.');
insert into MENUS values (36, 'PRINCIPAL', 'Consulta de Endereços de Correspondência', 1036, 'actConConsultaDeEnderecosDeCorrespondencia', 'mnu4110', 'Consultas > Cadastrais > Consulta de Endereços de Correspondência', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Endereços de Correspondência" (ação 1036)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Endereços de Correspondência.');
insert into MENUS values (37, 'PRINCIPAL', 'Consulta de Dados da Entidade', 1037, 'actConConsultaDeDadosDaEntidade', 'mnu4111', 'Consultas > Cadastrais > Consulta de Dados da Entidade', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Dados da Entidade" (ação 1037)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Dados da Entidade.');
insert into MENUS values (38, 'PRINCIPAL', 'Consulta de Órgãos e Unidades', 1038, 'actConConsultaDeOrgaosEUnidades', 'mnu4112', 'Consultas > Cadastrais > Consulta de Órgãos e Unidades', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Órgãos e Unidades" (ação 1038)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Órgãos e Unidades.');
insert into MENUS values (39, 'PRINCIPAL', 'Consulta de Brasão e Cabeçalhos', 1039, 'actConConsultaDeBrasaoECabecalhos', 'mnu4113', 'Consultas > Cadastrais > Consulta de Brasão e Cabeçalhos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Brasão e Cabeçalhos" (ação 1039)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Brasão e Cabeçalhos.');
insert into MENUS values (40, 'PRINCIPAL', 'Listagem de Municípios', 1040, 'actRelListagemDeMunicipios', 'mnu5101', 'Relatórios > Cadastrais > Listagem de Municípios', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Municípios" (ação 1040)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Municípios.');
insert into MENUS values (41, 'PRINCIPAL', 'Listagem de Distritos', 1041, 'actRelListagemDeDistritos', 'mnu5102', 'Relatórios > Cadastrais > Listagem de Distritos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Distritos" (ação 1041)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Distritos.');
insert into MENUS values (42, 'PRINCIPAL', 'Listagem de Bairros', 1042, 'actRelListagemDeBairros', 'mnu5103', 'Relatórios > Cadastrais > Listagem de Bairros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Bairros" (ação 1042)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Bairros.');
insert into MENUS values (43, 'PRINCIPAL', 'Listagem de Logradouros', 1043, 'actRelListagemDeLogradouros', 'mnu5104', 'Relatórios > Cadastrais > Listagem de Logradouros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Logradouros" (ação 1043)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Logradouros.');
insert into MENUS values (44, 'PRINCIPAL', 'Listagem de Tipos de Logradouro', 1044, 'actRelListagemDeTiposDeLogradouro', 'mnu5105', 'Relatórios > Cadastrais > Listagem de Tipos de Logradouro', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Tipos de Logradouro" (ação 1044)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Tipos de Logradouro.');
insert into MENUS values (45, 'PRINCIPAL', 'Listagem de CEP por Logradouro', 1045, 'actRelListagemDeCepPorLogradouro', 'mnu5106', 'Relatórios > Cadastrais > Listagem de CEP por Logradouro', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de CEP por Logradouro" (ação 1045)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de CEP por Logradouro.');
insert into MENUS values (46, 'PRINCIPAL', 'Listagem de Pessoa Física', 1046, 'actRelListagemDePessoaFisica', 'mnu5107', 'Relatórios > Cadastrais > Listagem de Pessoa Física', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Pessoa Física" (ação 1046)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Pessoa Física.');
insert into MENUS values (47, 'PRINCIPAL', 'Listagem de Pessoa Jurídica', 1047, 'actRelListagemDePessoaJuridica', 'mnu5108', 'Relatórios > Cadastrais > Listagem de Pessoa Jurídica', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Pessoa Jurídica" (ação 1047)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Pessoa Jurídica.');
insert into MENUS values (48, 'PRINCIPAL', 'Listagem da Unificação de Cadastros', 1048, 'actRelListagemDaUnificacaoDeCadastros', 'mnu5109', 'Relatórios > Cadastrais > Listagem da Unificação de Cadastros', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem da Unificação de Cadastros" (ação 1048)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem da Unificação de Cadastros.');
insert into MENUS values (49, 'PRINCIPAL', 'Listagem de Endereços de Correspondência', 1049, 'actRelListagemDeEnderecosDeCorrespondencia', 'mnu5110', 'Relatórios > Cadastrais > Listagem de Endereços de Correspondência', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Endereços de Correspondência" (ação 1049)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Endereços de Correspondência.');
insert into MENUS values (50, 'PRINCIPAL', 'Listagem de Dados da Entidade', 1050, 'actRelListagemDeDadosDaEntidade', 'mnu5111', 'Relatórios > Cadastrais > Listagem de Dados da Entidade', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Dados da Entidade" (ação 1050)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Dados da Entidade.');
insert into MENUS values (51, 'PRINCIPAL', 'Listagem de Órgãos e Unidades', 1051, 'actRelListagemDeOrgaosEUnidades', 'mnu5112', 'Relatórios > Cadastrais > Listagem de Órgãos e Unidades', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Órgãos e Unidades" (ação 1051)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Órgãos e Unidades.');
insert into MENUS values (52, 'PRINCIPAL', 'Listagem de Brasão e Cabeçalhos', 1052, 'actRelListagemDeBrasaoECabecalhos', 'mnu5113', 'Relatórios > Cadastrais > Listagem de Brasão e Cabeçalhos', null, 'Módulo PRINCIPAL (Sistema principal)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Brasão e Cabeçalhos" (ação 1052)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Brasão e Cabeçalhos.');
insert into MENUS values (53, 'BRUNDELA', 'Pessoa Física', 2001, 'actCadPessoaFisica', 'mnu1101', 'Cadastros > Contribuintes > Pessoa Física', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Contribuintes
    Opção "Pessoa Física" (ação 2001)
Acesse pelo menu Cadastros, escolha Contribuintes e depois Pessoa Física.');
insert into MENUS values (54, 'BRUNDELA', 'Pessoa Jurídica', 2002, 'actCadPessoaJuridica', 'mnu1102', 'Cadastros > Contribuintes > Pessoa Jurídica', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Contribuintes
    Opção "Pessoa Jurídica" (ação 2002)
Acesse pelo menu Cadastros, escolha Contribuintes e depois Pessoa Jurídica.');
insert into MENUS values (55, 'BRUNDELA', 'Contribuintes Isentos', 2003, 'actCadContribuintesIsentos', 'mnu1103', 'Cadastros > Contribuintes > Contribuintes Isentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Contribuintes
    Opção "Contribuintes Isentos" (ação 2003)
Acesse pelo menu Cadastros, escolha Contribuintes e depois Contribuintes Isentos.');
insert into MENUS values (56, 'BRUNDELA', 'Imóveis Urbanos', 2004, 'actCadImoveisUrbanos', 'mnu1201', 'Cadastros > Imobiliário > Imóveis Urbanos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Imobiliário
    Opção "Imóveis Urbanos" (ação 2004)
Acesse pelo menu Cadastros, escolha Imobiliário e depois Imóveis Urbanos.');
insert into MENUS values (57, 'BRUNDELA', 'Imóveis Rurais', 2005, 'actCadImoveisRurais', 'mnu1202', 'Cadastros > Imobiliário > Imóveis Rurais', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Imobiliário
    Opção "Imóveis Rurais" (ação 2005)
Acesse pelo menu Cadastros, escolha Imobiliário e depois Imóveis Rurais.');
insert into MENUS values (58, 'BRUNDELA', 'Planta Genérica de Valores', 2006, 'actCadPlantaGenericaDeValores', 'mnu1203', 'Cadastros > Imobiliário > Planta Genérica de Valores', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Imobiliário
    Opção "Planta Genérica de Valores" (ação 2006)
Acesse pelo menu Cadastros, escolha Imobiliário e depois Planta Genérica de Valores.');
insert into MENUS values (59, 'BRUNDELA', 'Faces de Quadra', 2007, 'actCadFacesDeQuadra', 'mnu1204', 'Cadastros > Imobiliário > Faces de Quadra', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Imobiliário
    Opção "Faces de Quadra" (ação 2007)
Acesse pelo menu Cadastros, escolha Imobiliário e depois Faces de Quadra.');
insert into MENUS values (60, 'BRUNDELA', 'Loteamentos', 2008, 'actCadLoteamentos', 'mnu1205', 'Cadastros > Imobiliário > Loteamentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Imobiliário
    Opção "Loteamentos" (ação 2008)
Acesse pelo menu Cadastros, escolha Imobiliário e depois Loteamentos.');
insert into MENUS values (61, 'BRUNDELA', 'Atividades Econômicas', 2009, 'actCadAtividadesEconomicas', 'mnu1301', 'Cadastros > Mobiliário > Atividades Econômicas', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Mobiliário
    Opção "Atividades Econômicas" (ação 2009)
Acesse pelo menu Cadastros, escolha Mobiliário e depois Atividades Econômicas.');
insert into MENUS values (62, 'BRUNDELA', 'Alvarás de Funcionamento', 2010, 'actCadAlvarasDeFuncionamento', 'mnu1302', 'Cadastros > Mobiliário > Alvarás de Funcionamento', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Mobiliário
    Opção "Alvarás de Funcionamento" (ação 2010)
Acesse pelo menu Cadastros, escolha Mobiliário e depois Alvarás de Funcionamento.');
insert into MENUS values (63, 'BRUNDELA', 'Autônomos', 2011, 'actCadAutonomos', 'mnu1303', 'Cadastros > Mobiliário > Autônomos', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Cadastros
  Submenu Mobiliário
    Opção "Autônomos" (ação 2011)
Acesse pelo menu Cadastros, escolha Mobiliário e depois Autônomos.');
insert into MENUS values (64, 'BRUNDELA', 'Cálculo Geral do IPTU', 2012, 'actLanCalculoGeralDoIptu', 'mnu2101', 'Lançamentos > IPTU > Cálculo Geral do IPTU', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu IPTU
    Opção "Cálculo Geral do IPTU" (ação 2012)
Acesse pelo menu Lançamentos, escolha IPTU e depois Cálculo Geral do IPTU.');
insert into MENUS values (65, 'BRUNDELA', 'Cálculo Individual', 2013, 'actLanCalculoIndividual', 'mnu2102', 'Lançamentos > IPTU > Cálculo Individual', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu IPTU
    Opção "Cálculo Individual" (ação 2013)
Acesse pelo menu Lançamentos, escolha IPTU e depois Cálculo Individual.');
insert into MENUS values (66, 'BRUNDELA', 'Revisão de Lançamento', 2014, 'actLanRevisaoDeLancamento', 'mnu2103', 'Lançamentos > IPTU > Revisão de Lançamento', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu IPTU
    Opção "Revisão de Lançamento" (ação 2014)
Acesse pelo menu Lançamentos, escolha IPTU e depois Revisão de Lançamento.');
insert into MENUS values (67, 'BRUNDELA', 'Emissão de Carnês', 2015, 'actLanEmissaoDeCarnes', 'mnu2104', 'Lançamentos > IPTU > Emissão de Carnês', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu IPTU
    Opção "Emissão de Carnês" (ação 2015)
Acesse pelo menu Lançamentos, escolha IPTU e depois Emissão de Carnês.');
insert into MENUS values (68, 'BRUNDELA', 'ISS Fixo', 2016, 'actLanIssFixo', 'mnu2201', 'Lançamentos > ISS > ISS Fixo', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu ISS
    Opção "ISS Fixo" (ação 2016)
Acesse pelo menu Lançamentos, escolha ISS e depois ISS Fixo.');
insert into MENUS values (69, 'BRUNDELA', 'ISS Homologado', 2017, 'actLanIssHomologado', 'mnu2202', 'Lançamentos > ISS > ISS Homologado', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu ISS
    Opção "ISS Homologado" (ação 2017)
Acesse pelo menu Lançamentos, escolha ISS e depois ISS Homologado.');
insert into MENUS values (70, 'BRUNDELA', 'Nota Fiscal Avulsa', 2018, 'actLanNotaFiscalAvulsa', 'mnu2203', 'Lançamentos > ISS > Nota Fiscal Avulsa', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu ISS
    Opção "Nota Fiscal Avulsa" (ação 2018)
Acesse pelo menu Lançamentos, escolha ISS e depois Nota Fiscal Avulsa.');
insert into MENUS values (71, 'BRUNDELA', 'Taxa de Licença', 2019, 'actLanTaxaDeLicenca', 'mnu2301', 'Lançamentos > Taxas > Taxa de Licença', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu Taxas
    Opção "Taxa de Licença" (ação 2019)
Acesse pelo menu Lançamentos, escolha Taxas e depois Taxa de Licença.');
insert into MENUS values (72, 'BRUNDELA', 'Taxa de Coleta de Lixo', 2020, 'actLanTaxaDeColetaDeLixo', 'mnu2302', 'Lançamentos > Taxas > Taxa de Coleta de Lixo', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu Taxas
    Opção "Taxa de Coleta de Lixo" (ação 2020)
Acesse pelo menu Lançamentos, escolha Taxas e depois Taxa de Coleta de Lixo.');
insert into MENUS values (73, 'BRUNDELA', 'Preço Público (€ e R$)', 2021, 'actLanPrecoPublicoER', 'mnu2303', 'Lançamentos > Taxas > Preço Público (€ e R$)', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Lançamentos
  Submenu Taxas
    Opção "Preço Público (€ e R$)" (ação 2021)
Acesse pelo menu Lançamentos, escolha Taxas e depois Preço Público (€ e R$).');
insert into MENUS values (74, 'BRUNDELA', 'Baixa Manual de Guias', 2022, 'actArrBaixaManualDeGuias', 'mnu3101', 'Arrecadação > Baixas > Baixa Manual de Guias', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Baixas
    Opção "Baixa Manual de Guias" (ação 2022)
Acesse pelo menu Arrecadação, escolha Baixas e depois Baixa Manual de Guias.');
insert into MENUS values (75, 'BRUNDELA', 'Retorno Bancário', 2023, 'actArrRetornoBancario', 'mnu3102', 'Arrecadação > Baixas > Retorno Bancário', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Baixas
    Opção "Retorno Bancário" (ação 2023)
Acesse pelo menu Arrecadação, escolha Baixas e depois Retorno Bancário.');
insert into MENUS values (76, 'BRUNDELA', 'Estorno de Baixa', 2024, 'actArrEstornoDeBaixa', 'mnu3103', 'Arrecadação > Baixas > Estorno de Baixa', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Baixas
    Opção "Estorno de Baixa" (ação 2024)
Acesse pelo menu Arrecadação, escolha Baixas e depois Estorno de Baixa.');
insert into MENUS values (77, 'BRUNDELA', 'Inscrição em Dívida Ativa', 2025, 'actArrInscricaoEmDividaAtiva', 'mnu3201', 'Arrecadação > Dívida Ativa > Inscrição em Dívida Ativa', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Dívida Ativa
    Opção "Inscrição em Dívida Ativa" (ação 2025)
Acesse pelo menu Arrecadação, escolha Dívida Ativa e depois Inscrição em Dívida Ativa.');
insert into MENUS values (78, 'BRUNDELA', 'Certidão de Dívida Ativa', 2026, 'actArrCertidaoDeDividaAtiva', 'mnu3202', 'Arrecadação > Dívida Ativa > Certidão de Dívida Ativa', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Dívida Ativa
    Opção "Certidão de Dívida Ativa" (ação 2026)
Acesse pelo menu Arrecadação, escolha Dívida Ativa e depois Certidão de Dívida Ativa.');
insert into MENUS values (79, 'BRUNDELA', 'Parcelamento de Débitos', 2027, 'actArrParcelamentoDeDebitos', 'mnu3203', 'Arrecadação > Dívida Ativa > Parcelamento de Débitos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Dívida Ativa
    Opção "Parcelamento de Débitos" (ação 2027)
Acesse pelo menu Arrecadação, escolha Dívida Ativa e depois Parcelamento de Débitos.');
insert into MENUS values (80, 'BRUNDELA', 'Execução Fiscal', 2028, 'actArrExecucaoFiscal', 'mnu3204', 'Arrecadação > Dívida Ativa > Execução Fiscal', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Arrecadação
  Submenu Dívida Ativa
    Opção "Execução Fiscal" (ação 2028)
Acesse pelo menu Arrecadação, escolha Dívida Ativa e depois Execução Fiscal.');
insert into MENUS values (81, 'BRUNDELA', 'Arrecadação por Período', 2029, 'actRelArrecadacaoPorPeriodo', 'mnu4101', 'Relatórios > Gerenciais > Arrecadação por Período', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Gerenciais
    Opção "Arrecadação por Período" (ação 2029)
Acesse pelo menu Relatórios, escolha Gerenciais e depois Arrecadação por Período.');
insert into MENUS values (82, 'BRUNDELA', 'Maiores Devedores', 2030, 'actRelMaioresDevedores', 'mnu4102', 'Relatórios > Gerenciais > Maiores Devedores', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Gerenciais
    Opção "Maiores Devedores" (ação 2030)
Acesse pelo menu Relatórios, escolha Gerenciais e depois Maiores Devedores.');
insert into MENUS values (83, 'BRUNDELA', 'Resumo por Tributo', 2031, 'actRelResumoPorTributo', 'mnu4103', 'Relatórios > Gerenciais > Resumo por Tributo', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Gerenciais
    Opção "Resumo por Tributo" (ação 2031)
Acesse pelo menu Relatórios, escolha Gerenciais e depois Resumo por Tributo.');
insert into MENUS values (84, 'BRUNDELA', 'Extrato do Contribuinte', 2032, 'actRelExtratoDoContribuinte', 'mnu4104', 'Relatórios > Gerenciais > Extrato do Contribuinte', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Gerenciais
    Opção "Extrato do Contribuinte" (ação 2032)
Acesse pelo menu Relatórios, escolha Gerenciais e depois Extrato do Contribuinte.');
insert into MENUS values (85, 'BRUNDELA', 'Listagem de Pessoa Física', 2033, 'actRelListagemDePessoaFisica', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Pessoa Física', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Pessoa Física" (ação 2033)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Pessoa Física.');
insert into MENUS values (86, 'BRUNDELA', 'Listagem de Pessoa Jurídica', 2034, 'actRelListagemDePessoaJuridica', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Pessoa Jurídica', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Pessoa Jurídica" (ação 2034)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Pessoa Jurídica.');
insert into MENUS values (87, 'BRUNDELA', 'Listagem de Contribuintes Isentos', 2035, 'actRelListagemDeContribuintesIsentos', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Contribuintes Isentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Contribuintes Isentos" (ação 2035)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Contribuintes Isentos.');
insert into MENUS values (88, 'BRUNDELA', 'Listagem de Imóveis Urbanos', 2036, 'actRelListagemDeImoveisUrbanos', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Imóveis Urbanos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Imóveis Urbanos" (ação 2036)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Imóveis Urbanos.');
insert into MENUS values (89, 'BRUNDELA', 'Listagem de Imóveis Rurais', 2037, 'actRelListagemDeImoveisRurais', 'mnu4205', 'Relatórios > Cadastrais > Listagem de Imóveis Rurais', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Imóveis Rurais" (ação 2037)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Imóveis Rurais.');
insert into MENUS values (90, 'BRUNDELA', 'Listagem de Planta Genérica de Valores', 2038, 'actRelListagemDePlantaGenericaDeValores', 'mnu4206', 'Relatórios > Cadastrais > Listagem de Planta Genérica de Valores', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Planta Genérica de Valores" (ação 2038)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Planta Genérica de Valores.');
insert into MENUS values (91, 'BRUNDELA', 'Listagem de Faces de Quadra', 2039, 'actRelListagemDeFacesDeQuadra', 'mnu4207', 'Relatórios > Cadastrais > Listagem de Faces de Quadra', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Faces de Quadra" (ação 2039)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Faces de Quadra.');
insert into MENUS values (92, 'BRUNDELA', 'Listagem de Loteamentos', 2040, 'actRelListagemDeLoteamentos', 'mnu4208', 'Relatórios > Cadastrais > Listagem de Loteamentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Loteamentos" (ação 2040)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Loteamentos.');
insert into MENUS values (93, 'BRUNDELA', 'Listagem de Atividades Econômicas', 2041, 'actRelListagemDeAtividadesEconomicas', 'mnu4209', 'Relatórios > Cadastrais > Listagem de Atividades Econômicas', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Atividades Econômicas" (ação 2041)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Atividades Econômicas.');
insert into MENUS values (94, 'BRUNDELA', 'Listagem de Alvarás de Funcionamento', 2042, 'actRelListagemDeAlvarasDeFuncionamento', 'mnu4210', 'Relatórios > Cadastrais > Listagem de Alvarás de Funcionamento', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Alvarás de Funcionamento" (ação 2042)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Alvarás de Funcionamento.');
insert into MENUS values (95, 'BRUNDELA', 'Listagem de Autônomos', 2043, 'actRelListagemDeAutonomos', 'mnu4211', 'Relatórios > Cadastrais > Listagem de Autônomos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Autônomos" (ação 2043)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Autônomos.');
insert into MENUS values (96, 'BRUNDELA', 'Consulta de Pessoa Física', 2044, 'actConConsultaDePessoaFisica', 'mnu5101', 'Consultas > Cadastrais > Consulta de Pessoa Física', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Pessoa Física" (ação 2044)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Pessoa Física.');
insert into MENUS values (97, 'BRUNDELA', 'Consulta de Pessoa Jurídica', 2045, 'actConConsultaDePessoaJuridica', 'mnu5102', 'Consultas > Cadastrais > Consulta de Pessoa Jurídica', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Pessoa Jurídica" (ação 2045)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Pessoa Jurídica.');
insert into MENUS values (98, 'BRUNDELA', 'Consulta de Contribuintes Isentos', 2046, 'actConConsultaDeContribuintesIsentos', 'mnu5103', 'Consultas > Cadastrais > Consulta de Contribuintes Isentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Contribuintes Isentos" (ação 2046)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Contribuintes Isentos.');
insert into MENUS values (99, 'BRUNDELA', 'Consulta de Imóveis Urbanos', 2047, 'actConConsultaDeImoveisUrbanos', 'mnu5104', 'Consultas > Cadastrais > Consulta de Imóveis Urbanos', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Imóveis Urbanos" (ação 2047)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Imóveis Urbanos.');
insert into MENUS values (100, 'BRUNDELA', 'Consulta de Imóveis Rurais', 2048, 'actConConsultaDeImoveisRurais', 'mnu5105', 'Consultas > Cadastrais > Consulta de Imóveis Rurais', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Imóveis Rurais" (ação 2048)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Imóveis Rurais.');
insert into MENUS values (101, 'BRUNDELA', 'Consulta de Planta Genérica de Valores', 2049, 'actConConsultaDePlantaGenericaDeValores', 'mnu5106', 'Consultas > Cadastrais > Consulta de Planta Genérica de Valores', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Planta Genérica de Valores" (ação 2049)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Planta Genérica de Valores.');
insert into MENUS values (102, 'BRUNDELA', 'Consulta de Faces de Quadra', 2050, 'actConConsultaDeFacesDeQuadra', 'mnu5107', 'Consultas > Cadastrais > Consulta de Faces de Quadra', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Faces de Quadra" (ação 2050)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Faces de Quadra.');
insert into MENUS values (103, 'BRUNDELA', 'Consulta de Loteamentos', 2051, 'actConConsultaDeLoteamentos', 'mnu5108', 'Consultas > Cadastrais > Consulta de Loteamentos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Loteamentos" (ação 2051)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Loteamentos.');
insert into MENUS values (104, 'BRUNDELA', 'Consulta de Atividades Econômicas', 2052, 'actConConsultaDeAtividadesEconomicas', 'mnu5109', 'Consultas > Cadastrais > Consulta de Atividades Econômicas', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Atividades Econômicas" (ação 2052)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Atividades Econômicas.');
insert into MENUS values (105, 'BRUNDELA', 'Consulta de Alvarás de Funcionamento', 2053, 'actConConsultaDeAlvarasDeFuncionamento', 'mnu5110', 'Consultas > Cadastrais > Consulta de Alvarás de Funcionamento', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Alvarás de Funcionamento" (ação 2053)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Alvarás de Funcionamento.');
insert into MENUS values (106, 'BRUNDELA', 'Consulta de Autônomos', 2054, 'actConConsultaDeAutonomos', 'mnu5111', 'Consultas > Cadastrais > Consulta de Autônomos', null, 'Módulo BRUNDELA (Tributação e Arrecadação)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Autônomos" (ação 2054)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Autônomos.');
insert into MENUS values (107, 'CASTIVO', 'Plano de Contas', 3001, 'actCadPlanoDeContas', 'mnu1101', 'Cadastros > Plano de Contas > Plano de Contas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Plano de Contas
    Opção "Plano de Contas" (ação 3001)
Acesse pelo menu Cadastros, escolha Plano de Contas e depois Plano de Contas.');
insert into MENUS values (108, 'CASTIVO', 'Contas Correntes', 3002, 'actCadContasCorrentes', 'mnu1102', 'Cadastros > Plano de Contas > Contas Correntes', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Plano de Contas
    Opção "Contas Correntes" (ação 3002)
Acesse pelo menu Cadastros, escolha Plano de Contas e depois Contas Correntes.');
insert into MENUS values (109, 'CASTIVO', 'Eventos Contábeis', 3003, 'actCadEventosContabeis', 'mnu1103', 'Cadastros > Plano de Contas > Eventos Contábeis', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Plano de Contas
    Opção "Eventos Contábeis" (ação 3003)
Acesse pelo menu Cadastros, escolha Plano de Contas e depois Eventos Contábeis.');
insert into MENUS values (110, 'CASTIVO', 'Fontes de Recurso', 3004, 'actCadFontesDeRecurso', 'mnu1201', 'Cadastros > Orçamento > Fontes de Recurso', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Orçamento
    Opção "Fontes de Recurso" (ação 3004)
Acesse pelo menu Cadastros, escolha Orçamento e depois Fontes de Recurso.');
insert into MENUS values (111, 'CASTIVO', 'Naturezas de Receita', 3005, 'actCadNaturezasDeReceita', 'mnu1202', 'Cadastros > Orçamento > Naturezas de Receita', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Orçamento
    Opção "Naturezas de Receita" (ação 3005)
Acesse pelo menu Cadastros, escolha Orçamento e depois Naturezas de Receita.');
insert into MENUS values (112, 'CASTIVO', 'Elementos de Despesa', 3006, 'actCadElementosDeDespesa', 'mnu1203', 'Cadastros > Orçamento > Elementos de Despesa', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Orçamento
    Opção "Elementos de Despesa" (ação 3006)
Acesse pelo menu Cadastros, escolha Orçamento e depois Elementos de Despesa.');
insert into MENUS values (113, 'CASTIVO', 'Ações e Programas', 3007, 'actCadAcoesEProgramas', 'mnu1204', 'Cadastros > Orçamento > Ações e Programas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Cadastros
  Submenu Orçamento
    Opção "Ações e Programas" (ação 3007)
Acesse pelo menu Cadastros, escolha Orçamento e depois Ações e Programas.');
insert into MENUS values (114, 'CASTIVO', 'Empenho Ordinário', 3008, 'actMovEmpenhoOrdinario', 'mnu2101', 'Movimentação > Empenhos > Empenho Ordinário', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Empenhos
    Opção "Empenho Ordinário" (ação 3008)
Acesse pelo menu Movimentação, escolha Empenhos e depois Empenho Ordinário.');
insert into MENUS values (115, 'CASTIVO', 'Empenho Estimativo', 3009, 'actMovEmpenhoEstimativo', 'mnu2102', 'Movimentação > Empenhos > Empenho Estimativo', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Empenhos
    Opção "Empenho Estimativo" (ação 3009)
Acesse pelo menu Movimentação, escolha Empenhos e depois Empenho Estimativo.');
insert into MENUS values (116, 'CASTIVO', 'Anulação de Empenho', 3010, 'actMovAnulacaoDeEmpenho', 'mnu2103', 'Movimentação > Empenhos > Anulação de Empenho', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Empenhos
    Opção "Anulação de Empenho" (ação 3010)
Acesse pelo menu Movimentação, escolha Empenhos e depois Anulação de Empenho.');
insert into MENUS values (117, 'CASTIVO', 'Reforço de Empenho', 3011, 'actMovReforcoDeEmpenho', 'mnu2104', 'Movimentação > Empenhos > Reforço de Empenho', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Empenhos
    Opção "Reforço de Empenho" (ação 3011)
Acesse pelo menu Movimentação, escolha Empenhos e depois Reforço de Empenho.');
insert into MENUS values (118, 'CASTIVO', 'Liquidação de Empenho', 3012, 'actMovLiquidacaoDeEmpenho', 'mnu2201', 'Movimentação > Liquidação > Liquidação de Empenho', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Liquidação
    Opção "Liquidação de Empenho" (ação 3012)
Acesse pelo menu Movimentação, escolha Liquidação e depois Liquidação de Empenho.');
insert into MENUS values (119, 'CASTIVO', 'Estorno de Liquidação', 3013, 'actMovEstornoDeLiquidacao', 'mnu2202', 'Movimentação > Liquidação > Estorno de Liquidação', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Liquidação
    Opção "Estorno de Liquidação" (ação 3013)
Acesse pelo menu Movimentação, escolha Liquidação e depois Estorno de Liquidação.');
insert into MENUS values (120, 'CASTIVO', 'Ordem de Pagamento', 3014, 'actMovOrdemDePagamento', 'mnu2301', 'Movimentação > Pagamentos > Ordem de Pagamento', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Pagamentos
    Opção "Ordem de Pagamento" (ação 3014)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Ordem de Pagamento.');
insert into MENUS values (121, 'CASTIVO', 'Pagamento Extraorçamentário', 3015, 'actMovPagamentoExtraorcamentario', 'mnu2302', 'Movimentação > Pagamentos > Pagamento Extraorçamentário', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Pagamentos
    Opção "Pagamento Extraorçamentário" (ação 3015)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Pagamento Extraorçamentário.');
insert into MENUS values (122, 'CASTIVO', 'Retenções', 3016, 'actMovRetencoes', 'mnu2303', 'Movimentação > Pagamentos > Retenções', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Movimentação
  Submenu Pagamentos
    Opção "Retenções" (ação 3016)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Retenções.');
insert into MENUS values (123, 'CASTIVO', 'Encerramento do Exercício', 3017, 'actEncEncerramentoDoExercicio', 'mnu3101', 'Encerramento > Exercício > Encerramento do Exercício', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Encerramento
  Submenu Exercício
    Opção "Encerramento do Exercício" (ação 3017)
Acesse pelo menu Encerramento, escolha Exercício e depois Encerramento do Exercício.');
insert into MENUS values (124, 'CASTIVO', 'Inscrição de Restos a Pagar', 3018, 'actEncInscricaoDeRestosAPagar', 'mnu3102', 'Encerramento > Exercício > Inscrição de Restos a Pagar', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Encerramento
  Submenu Exercício
    Opção "Inscrição de Restos a Pagar" (ação 3018)
Acesse pelo menu Encerramento, escolha Exercício e depois Inscrição de Restos a Pagar.');
insert into MENUS values (125, 'CASTIVO', 'Abertura do Exercício', 3019, 'actEncAberturaDoExercicio', 'mnu3103', 'Encerramento > Exercício > Abertura do Exercício', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Encerramento
  Submenu Exercício
    Opção "Abertura do Exercício" (ação 3019)
Acesse pelo menu Encerramento, escolha Exercício e depois Abertura do Exercício.');
insert into MENUS values (126, 'CASTIVO', 'Balanço Orçamentário', 3020, 'actRelBalancoOrcamentario', 'mnu4101', 'Relatórios > Lei 4.320 > Balanço Orçamentário', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Lei 4.320
    Opção "Balanço Orçamentário" (ação 3020)
Acesse pelo menu Relatórios, escolha Lei 4.320 e depois Balanço Orçamentário.');
insert into MENUS values (127, 'CASTIVO', 'Balanço Financeiro', 3021, 'actRelBalancoFinanceiro', 'mnu4102', 'Relatórios > Lei 4.320 > Balanço Financeiro', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Lei 4.320
    Opção "Balanço Financeiro" (ação 3021)
Acesse pelo menu Relatórios, escolha Lei 4.320 e depois Balanço Financeiro.');
insert into MENUS values (128, 'CASTIVO', 'Balanço Patrimonial', 3022, 'actRelBalancoPatrimonial', 'mnu4103', 'Relatórios > Lei 4.320 > Balanço Patrimonial', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Lei 4.320
    Opção "Balanço Patrimonial" (ação 3022)
Acesse pelo menu Relatórios, escolha Lei 4.320 e depois Balanço Patrimonial.');
insert into MENUS values (129, 'CASTIVO', 'Demonstração das Variações', 3023, 'actRelDemonstracaoDasVariacoes', 'mnu4104', 'Relatórios > Lei 4.320 > Demonstração das Variações', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Lei 4.320
    Opção "Demonstração das Variações" (ação 3023)
Acesse pelo menu Relatórios, escolha Lei 4.320 e depois Demonstração das Variações.');
insert into MENUS values (130, 'CASTIVO', 'RREO - Anexo I', 3024, 'actRelRreoAnexoI', 'mnu4201', 'Relatórios > LRF > RREO - Anexo I', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu LRF
    Opção "RREO - Anexo I" (ação 3024)
Acesse pelo menu Relatórios, escolha LRF e depois RREO - Anexo I.');
insert into MENUS values (131, 'CASTIVO', 'RGF - Despesa com Pessoal', 3025, 'actRelRgfDespesaComPessoal', 'mnu4202', 'Relatórios > LRF > RGF - Despesa com Pessoal', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu LRF
    Opção "RGF - Despesa com Pessoal" (ação 3025)
Acesse pelo menu Relatórios, escolha LRF e depois RGF - Despesa com Pessoal.');
insert into MENUS values (132, 'CASTIVO', 'Demonstrativo da Dívida', 3026, 'actRelDemonstrativoDaDivida', 'mnu4203', 'Relatórios > LRF > Demonstrativo da Dívida', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu LRF
    Opção "Demonstrativo da Dívida" (ação 3026)
Acesse pelo menu Relatórios, escolha LRF e depois Demonstrativo da Dívida.');
insert into MENUS values (133, 'CASTIVO', 'Listagem de Plano de Contas', 3027, 'actRelListagemDePlanoDeContas', 'mnu4301', 'Relatórios > Cadastrais > Listagem de Plano de Contas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Plano de Contas" (ação 3027)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Plano de Contas.');
insert into MENUS values (134, 'CASTIVO', 'Listagem de Contas Correntes', 3028, 'actRelListagemDeContasCorrentes', 'mnu4302', 'Relatórios > Cadastrais > Listagem de Contas Correntes', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Contas Correntes" (ação 3028)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Contas Correntes.');
insert into MENUS values (135, 'CASTIVO', 'Listagem de Eventos Contábeis', 3029, 'actRelListagemDeEventosContabeis', 'mnu4303', 'Relatórios > Cadastrais > Listagem de Eventos Contábeis', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Eventos Contábeis" (ação 3029)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Eventos Contábeis.');
insert into MENUS values (136, 'CASTIVO', 'Listagem de Fontes de Recurso', 3030, 'actRelListagemDeFontesDeRecurso', 'mnu4304', 'Relatórios > Cadastrais > Listagem de Fontes de Recurso', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Fontes de Recurso" (ação 3030)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Fontes de Recurso.');
insert into MENUS values (137, 'CASTIVO', 'Listagem de Naturezas de Receita', 3031, 'actRelListagemDeNaturezasDeReceita', 'mnu4305', 'Relatórios > Cadastrais > Listagem de Naturezas de Receita', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Naturezas de Receita" (ação 3031)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Naturezas de Receita.');
insert into MENUS values (138, 'CASTIVO', 'Listagem de Elementos de Despesa', 3032, 'actRelListagemDeElementosDeDespesa', 'mnu4306', 'Relatórios > Cadastrais > Listagem de Elementos de Despesa', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Elementos de Despesa" (ação 3032)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Elementos de Despesa.');
insert into MENUS values (139, 'CASTIVO', 'Listagem de Ações e Programas', 3033, 'actRelListagemDeAcoesEProgramas', 'mnu4307', 'Relatórios > Cadastrais > Listagem de Ações e Programas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Ações e Programas" (ação 3033)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Ações e Programas.');
insert into MENUS values (140, 'CASTIVO', 'Consulta de Plano de Contas', 3034, 'actConConsultaDePlanoDeContas', 'mnu5101', 'Consultas > Cadastrais > Consulta de Plano de Contas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Plano de Contas" (ação 3034)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Plano de Contas.');
insert into MENUS values (141, 'CASTIVO', 'Consulta de Contas Correntes', 3035, 'actConConsultaDeContasCorrentes', 'mnu5102', 'Consultas > Cadastrais > Consulta de Contas Correntes', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Contas Correntes" (ação 3035)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Contas Correntes.');
insert into MENUS values (142, 'CASTIVO', 'Consulta de Eventos Contábeis', 3036, 'actConConsultaDeEventosContabeis', 'mnu5103', 'Consultas > Cadastrais > Consulta de Eventos Contábeis', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Eventos Contábeis" (ação 3036)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Eventos Contábeis.');
insert into MENUS values (143, 'CASTIVO', 'Consulta de Fontes de Recurso', 3037, 'actConConsultaDeFontesDeRecurso', 'mnu5104', 'Consultas > Cadastrais > Consulta de Fontes de Recurso', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Fontes de Recurso" (ação 3037)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Fontes de Recurso.');
insert into MENUS values (144, 'CASTIVO', 'Consulta de Naturezas de Receita', 3038, 'actConConsultaDeNaturezasDeReceita', 'mnu5105', 'Consultas > Cadastrais > Consulta de Naturezas de Receita', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Naturezas de Receita" (ação 3038)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Naturezas de Receita.');
insert into MENUS values (145, 'CASTIVO', 'Consulta de Elementos de Despesa', 3039, 'actConConsultaDeElementosDeDespesa', 'mnu5106', 'Consultas > Cadastrais > Consulta de Elementos de Despesa', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Elementos de Despesa" (ação 3039)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Elementos de Despesa.');
insert into MENUS values (146, 'CASTIVO', 'Consulta de Ações e Programas', 3040, 'actConConsultaDeAcoesEProgramas', 'mnu5107', 'Consultas > Cadastrais > Consulta de Ações e Programas', null, 'Módulo CASTIVO (Contabilidade Pública)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Ações e Programas" (ação 3040)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Ações e Programas.');
insert into MENUS values (147, 'DUMERA', 'Admissão de Servidor', 4001, 'actCadAdmissaoDeServidor', 'mnu1101', 'Cadastros > Servidores > Admissão de Servidor', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Servidores
    Opção "Admissão de Servidor" (ação 4001)
Acesse pelo menu Cadastros, escolha Servidores e depois Admissão de Servidor.');
insert into MENUS values (148, 'DUMERA', 'Dependentes', 4002, 'actCadDependentes', 'mnu1102', 'Cadastros > Servidores > Dependentes', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Servidores
    Opção "Dependentes" (ação 4002)
Acesse pelo menu Cadastros, escolha Servidores e depois Dependentes.');
insert into MENUS values (149, 'DUMERA', 'Documentos Pessoais', 4003, 'actCadDocumentosPessoais', 'mnu1103', 'Cadastros > Servidores > Documentos Pessoais', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Servidores
    Opção "Documentos Pessoais" (ação 4003)
Acesse pelo menu Cadastros, escolha Servidores e depois Documentos Pessoais.');
insert into MENUS values (150, 'DUMERA', 'Histórico Funcional', 4004, 'actCadHistoricoFuncional', 'mnu1104', 'Cadastros > Servidores > Histórico Funcional', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Servidores
    Opção "Histórico Funcional" (ação 4004)
Acesse pelo menu Cadastros, escolha Servidores e depois Histórico Funcional.');
insert into MENUS values (151, 'DUMERA', 'Cargos', 4005, 'actCadCargos', 'mnu1201', 'Cadastros > Estrutura > Cargos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Estrutura
    Opção "Cargos" (ação 4005)
Acesse pelo menu Cadastros, escolha Estrutura e depois Cargos.');
insert into MENUS values (152, 'DUMERA', 'Funções Gratificadas', 4006, 'actCadFuncoesGratificadas', 'mnu1202', 'Cadastros > Estrutura > Funções Gratificadas', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Estrutura
    Opção "Funções Gratificadas" (ação 4006)
Acesse pelo menu Cadastros, escolha Estrutura e depois Funções Gratificadas.');
insert into MENUS values (153, 'DUMERA', 'Lotações', 4007, 'actCadLotacoes', 'mnu1203', 'Cadastros > Estrutura > Lotações', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Estrutura
    Opção "Lotações" (ação 4007)
Acesse pelo menu Cadastros, escolha Estrutura e depois Lotações.');
insert into MENUS values (154, 'DUMERA', 'Níveis Salariais', 4008, 'actCadNiveisSalariais', 'mnu1204', 'Cadastros > Estrutura > Níveis Salariais', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Estrutura
    Opção "Níveis Salariais" (ação 4008)
Acesse pelo menu Cadastros, escolha Estrutura e depois Níveis Salariais.');
insert into MENUS values (155, 'DUMERA', 'Proventos', 4009, 'actCadProventos', 'mnu1301', 'Cadastros > Eventos > Proventos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Eventos
    Opção "Proventos" (ação 4009)
Acesse pelo menu Cadastros, escolha Eventos e depois Proventos.');
insert into MENUS values (156, 'DUMERA', 'Descontos', 4010, 'actCadDescontos', 'mnu1302', 'Cadastros > Eventos > Descontos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Eventos
    Opção "Descontos" (ação 4010)
Acesse pelo menu Cadastros, escolha Eventos e depois Descontos.');
insert into MENUS values (157, 'DUMERA', 'Fórmulas de Cálculo', 4011, 'actCadFormulasDeCalculo', 'mnu1303', 'Cadastros > Eventos > Fórmulas de Cálculo', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Cadastros
  Submenu Eventos
    Opção "Fórmulas de Cálculo" (ação 4011)
Acesse pelo menu Cadastros, escolha Eventos e depois Fórmulas de Cálculo.');
insert into MENUS values (158, 'DUMERA', 'Folha Mensal', 4012, 'actFolFolhaMensal', 'mnu2101', 'Folha > Cálculo > Folha Mensal', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Cálculo
    Opção "Folha Mensal" (ação 4012)
Acesse pelo menu Folha, escolha Cálculo e depois Folha Mensal.');
insert into MENUS values (159, 'DUMERA', 'Folha Complementar', 4013, 'actFolFolhaComplementar', 'mnu2102', 'Folha > Cálculo > Folha Complementar', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Cálculo
    Opção "Folha Complementar" (ação 4013)
Acesse pelo menu Folha, escolha Cálculo e depois Folha Complementar.');
insert into MENUS values (160, 'DUMERA', 'Décimo Terceiro', 4014, 'actFolDecimoTerceiro', 'mnu2103', 'Folha > Cálculo > Décimo Terceiro', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Cálculo
    Opção "Décimo Terceiro" (ação 4014)
Acesse pelo menu Folha, escolha Cálculo e depois Décimo Terceiro.');
insert into MENUS values (161, 'DUMERA', 'Férias', 4015, 'actFolFerias', 'mnu2104', 'Folha > Cálculo > Férias', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Cálculo
    Opção "Férias" (ação 4015)
Acesse pelo menu Folha, escolha Cálculo e depois Férias.');
insert into MENUS values (162, 'DUMERA', 'Rescisão', 4016, 'actFolRescisao', 'mnu2105', 'Folha > Cálculo > Rescisão', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Cálculo
    Opção "Rescisão" (ação 4016)
Acesse pelo menu Folha, escolha Cálculo e depois Rescisão.');
insert into MENUS values (163, 'DUMERA', 'Consignatárias', 4017, 'actFolConsignatarias', 'mnu2201', 'Folha > Consignações > Consignatárias', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Consignações
    Opção "Consignatárias" (ação 4017)
Acesse pelo menu Folha, escolha Consignações e depois Consignatárias.');
insert into MENUS values (164, 'DUMERA', 'Importação de Consignações', 4018, 'actFolImportacaoDeConsignacoes', 'mnu2202', 'Folha > Consignações > Importação de Consignações', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Folha
  Submenu Consignações
    Opção "Importação de Consignações" (ação 4018)
Acesse pelo menu Folha, escolha Consignações e depois Importação de Consignações.');
insert into MENUS values (165, 'DUMERA', 'RAIS', 4019, 'actObrRais', 'mnu3101', 'Obrigações > Declarações > RAIS', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Obrigações
  Submenu Declarações
    Opção "RAIS" (ação 4019)
Acesse pelo menu Obrigações, escolha Declarações e depois RAIS.');
insert into MENUS values (166, 'DUMERA', 'DIRF', 4020, 'actObrDirf', 'mnu3102', 'Obrigações > Declarações > DIRF', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Obrigações
  Submenu Declarações
    Opção "DIRF" (ação 4020)
Acesse pelo menu Obrigações, escolha Declarações e depois DIRF.');
insert into MENUS values (167, 'DUMERA', 'SEFIP/GFIP', 4021, 'actObrSefipGfip', 'mnu3103', 'Obrigações > Declarações > SEFIP/GFIP', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Obrigações
  Submenu Declarações
    Opção "SEFIP/GFIP" (ação 4021)
Acesse pelo menu Obrigações, escolha Declarações e depois SEFIP/GFIP.');
insert into MENUS values (168, 'DUMERA', 'eSocial - Eventos Periódicos', 4022, 'actObrEsocialEventosPeriodicos', 'mnu3104', 'Obrigações > Declarações > eSocial - Eventos Periódicos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Obrigações
  Submenu Declarações
    Opção "eSocial - Eventos Periódicos" (ação 4022)
Acesse pelo menu Obrigações, escolha Declarações e depois eSocial - Eventos Periódicos.');
insert into MENUS values (169, 'DUMERA', 'Resumo da Folha', 4023, 'actRelResumoDaFolha', 'mnu4101', 'Relatórios > Folha > Resumo da Folha', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Folha
    Opção "Resumo da Folha" (ação 4023)
Acesse pelo menu Relatórios, escolha Folha e depois Resumo da Folha.');
insert into MENUS values (170, 'DUMERA', 'Contracheques', 4024, 'actRelContracheques', 'mnu4102', 'Relatórios > Folha > Contracheques', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Folha
    Opção "Contracheques" (ação 4024)
Acesse pelo menu Relatórios, escolha Folha e depois Contracheques.');
insert into MENUS values (171, 'DUMERA', 'Líquidos por Banco', 4025, 'actRelLiquidosPorBanco', 'mnu4103', 'Relatórios > Folha > Líquidos por Banco', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Folha
    Opção "Líquidos por Banco" (ação 4025)
Acesse pelo menu Relatórios, escolha Folha e depois Líquidos por Banco.');
insert into MENUS values (172, 'DUMERA', 'Ficha Financeira', 4026, 'actRelFichaFinanceira', 'mnu4104', 'Relatórios > Folha > Ficha Financeira', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Folha
    Opção "Ficha Financeira" (ação 4026)
Acesse pelo menu Relatórios, escolha Folha e depois Ficha Financeira.');
insert into MENUS values (173, 'DUMERA', 'Listagem de Admissão de Servidor', 4027, 'actRelListagemDeAdmissaoDeServidor', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Admissão de Servidor', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Admissão de Servidor" (ação 4027)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Admissão de Servidor.');
insert into MENUS values (174, 'DUMERA', 'Listagem de Dependentes', 4028, 'actRelListagemDeDependentes', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Dependentes', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Dependentes" (ação 4028)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Dependentes.');
insert into MENUS values (175, 'DUMERA', 'Listagem de Documentos Pessoais', 4029, 'actRelListagemDeDocumentosPessoais', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Documentos Pessoais', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Documentos Pessoais" (ação 4029)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Documentos Pessoais.');
insert into MENUS values (176, 'DUMERA', 'Listagem de Histórico Funcional', 4030, 'actRelListagemDeHistoricoFuncional', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Histórico Funcional', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Histórico Funcional" (ação 4030)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Histórico Funcional.');
insert into MENUS values (177, 'DUMERA', 'Listagem de Cargos', 4031, 'actRelListagemDeCargos', 'mnu4205', 'Relatórios > Cadastrais > Listagem de Cargos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Cargos" (ação 4031)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Cargos.');
insert into MENUS values (178, 'DUMERA', 'Listagem de Funções Gratificadas', 4032, 'actRelListagemDeFuncoesGratificadas', 'mnu4206', 'Relatórios > Cadastrais > Listagem de Funções Gratificadas', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Funções Gratificadas" (ação 4032)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Funções Gratificadas.');
insert into MENUS values (179, 'DUMERA', 'Listagem de Lotações', 4033, 'actRelListagemDeLotacoes', 'mnu4207', 'Relatórios > Cadastrais > Listagem de Lotações', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Lotações" (ação 4033)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Lotações.');
insert into MENUS values (180, 'DUMERA', 'Listagem de Níveis Salariais', 4034, 'actRelListagemDeNiveisSalariais', 'mnu4208', 'Relatórios > Cadastrais > Listagem de Níveis Salariais', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Níveis Salariais" (ação 4034)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Níveis Salariais.');
insert into MENUS values (181, 'DUMERA', 'Listagem de Proventos', 4035, 'actRelListagemDeProventos', 'mnu4209', 'Relatórios > Cadastrais > Listagem de Proventos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Proventos" (ação 4035)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Proventos.');
insert into MENUS values (182, 'DUMERA', 'Listagem de Descontos', 4036, 'actRelListagemDeDescontos', 'mnu4210', 'Relatórios > Cadastrais > Listagem de Descontos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Descontos" (ação 4036)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Descontos.');
insert into MENUS values (183, 'DUMERA', 'Listagem de Fórmulas de Cálculo', 4037, 'actRelListagemDeFormulasDeCalculo', 'mnu4211', 'Relatórios > Cadastrais > Listagem de Fórmulas de Cálculo', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Fórmulas de Cálculo" (ação 4037)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Fórmulas de Cálculo.');
insert into MENUS values (184, 'DUMERA', 'Consulta de Admissão de Servidor', 4038, 'actConConsultaDeAdmissaoDeServidor', 'mnu5101', 'Consultas > Cadastrais > Consulta de Admissão de Servidor', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Admissão de Servidor" (ação 4038)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Admissão de Servidor.');
insert into MENUS values (185, 'DUMERA', 'Consulta de Dependentes', 4039, 'actConConsultaDeDependentes', 'mnu5102', 'Consultas > Cadastrais > Consulta de Dependentes', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Dependentes" (ação 4039)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Dependentes.');
insert into MENUS values (186, 'DUMERA', 'Consulta de Documentos Pessoais', 4040, 'actConConsultaDeDocumentosPessoais', 'mnu5103', 'Consultas > Cadastrais > Consulta de Documentos Pessoais', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Documentos Pessoais" (ação 4040)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Documentos Pessoais.');
insert into MENUS values (187, 'DUMERA', 'Consulta de Histórico Funcional', 4041, 'actConConsultaDeHistoricoFuncional', 'mnu5104', 'Consultas > Cadastrais > Consulta de Histórico Funcional', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Histórico Funcional" (ação 4041)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Histórico Funcional.');
insert into MENUS values (188, 'DUMERA', 'Consulta de Cargos', 4042, 'actConConsultaDeCargos', 'mnu5105', 'Consultas > Cadastrais > Consulta de Cargos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Cargos" (ação 4042)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Cargos.');
insert into MENUS values (189, 'DUMERA', 'Consulta de Funções Gratificadas', 4043, 'actConConsultaDeFuncoesGratificadas', 'mnu5106', 'Consultas > Cadastrais > Consulta de Funções Gratificadas', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Funções Gratificadas" (ação 4043)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Funções Gratificadas.');
insert into MENUS values (190, 'DUMERA', 'Consulta de Lotações', 4044, 'actConConsultaDeLotacoes', 'mnu5107', 'Consultas > Cadastrais > Consulta de Lotações', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Lotações" (ação 4044)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Lotações.');
insert into MENUS values (191, 'DUMERA', 'Consulta de Níveis Salariais', 4045, 'actConConsultaDeNiveisSalariais', 'mnu5108', 'Consultas > Cadastrais > Consulta de Níveis Salariais', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Níveis Salariais" (ação 4045)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Níveis Salariais.');
insert into MENUS values (192, 'DUMERA', 'Consulta de Proventos', 4046, 'actConConsultaDeProventos', 'mnu5109', 'Consultas > Cadastrais > Consulta de Proventos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Proventos" (ação 4046)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Proventos.');
insert into MENUS values (193, 'DUMERA', 'Consulta de Descontos', 4047, 'actConConsultaDeDescontos', 'mnu5110', 'Consultas > Cadastrais > Consulta de Descontos', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Descontos" (ação 4047)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Descontos.');
insert into MENUS values (194, 'DUMERA', 'Consulta de Fórmulas de Cálculo', 4048, 'actConConsultaDeFormulasDeCalculo', 'mnu5111', 'Consultas > Cadastrais > Consulta de Fórmulas de Cálculo', null, 'Módulo DUMERA (Recursos Humanos e Folha)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Fórmulas de Cálculo" (ação 4048)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Fórmulas de Cálculo.');
insert into MENUS values (195, 'ESPALTO', 'Fornecedores', 5001, 'actCadFornecedores', 'mnu1101', 'Cadastros > Fornecedores > Fornecedores', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Fornecedores
    Opção "Fornecedores" (ação 5001)
Acesse pelo menu Cadastros, escolha Fornecedores e depois Fornecedores.');
insert into MENUS values (196, 'ESPALTO', 'Certificado de Registro Cadastral', 5002, 'actCadCertificadoDeRegistroCadastral', 'mnu1102', 'Cadastros > Fornecedores > Certificado de Registro Cadastral', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Fornecedores
    Opção "Certificado de Registro Cadastral" (ação 5002)
Acesse pelo menu Cadastros, escolha Fornecedores e depois Certificado de Registro Cadastral.');
insert into MENUS values (197, 'ESPALTO', 'Documentos Exigidos', 5003, 'actCadDocumentosExigidos', 'mnu1103', 'Cadastros > Fornecedores > Documentos Exigidos', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Fornecedores
    Opção "Documentos Exigidos" (ação 5003)
Acesse pelo menu Cadastros, escolha Fornecedores e depois Documentos Exigidos.');
insert into MENUS values (198, 'ESPALTO', 'Catálogo de Materiais', 5004, 'actCadCatalogoDeMateriais', 'mnu1201', 'Cadastros > Materiais > Catálogo de Materiais', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Materiais
    Opção "Catálogo de Materiais" (ação 5004)
Acesse pelo menu Cadastros, escolha Materiais e depois Catálogo de Materiais.');
insert into MENUS values (199, 'ESPALTO', 'Grupos e Classes', 5005, 'actCadGruposEClasses', 'mnu1202', 'Cadastros > Materiais > Grupos e Classes', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Materiais
    Opção "Grupos e Classes" (ação 5005)
Acesse pelo menu Cadastros, escolha Materiais e depois Grupos e Classes.');
insert into MENUS values (200, 'ESPALTO', 'Unidades de Medida', 5006, 'actCadUnidadesDeMedida', 'mnu1203', 'Cadastros > Materiais > Unidades de Medida', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Cadastros
  Submenu Materiais
    Opção "Unidades de Medida" (ação 5006)
Acesse pelo menu Cadastros, escolha Materiais e depois Unidades de Medida.');
insert into MENUS values (201, 'ESPALTO', 'Abertura de Processo', 5007, 'actProAberturaDeProcesso', 'mnu2101', 'Processos > Licitação > Abertura de Processo', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Licitação
    Opção "Abertura de Processo" (ação 5007)
Acesse pelo menu Processos, escolha Licitação e depois Abertura de Processo.');
insert into MENUS values (202, 'ESPALTO', 'Pregão Eletrônico', 5008, 'actProPregaoEletronico', 'mnu2102', 'Processos > Licitação > Pregão Eletrônico', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Licitação
    Opção "Pregão Eletrônico" (ação 5008)
Acesse pelo menu Processos, escolha Licitação e depois Pregão Eletrônico.');
insert into MENUS values (203, 'ESPALTO', 'Tomada de Preços', 5009, 'actProTomadaDePrecos', 'mnu2103', 'Processos > Licitação > Tomada de Preços', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Licitação
    Opção "Tomada de Preços" (ação 5009)
Acesse pelo menu Processos, escolha Licitação e depois Tomada de Preços.');
insert into MENUS values (204, 'ESPALTO', 'Concorrência', 5010, 'actProConcorrencia', 'mnu2104', 'Processos > Licitação > Concorrência', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Licitação
    Opção "Concorrência" (ação 5010)
Acesse pelo menu Processos, escolha Licitação e depois Concorrência.');
insert into MENUS values (205, 'ESPALTO', 'Homologação e Adjudicação', 5011, 'actProHomologacaoEAdjudicacao', 'mnu2105', 'Processos > Licitação > Homologação e Adjudicação', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Licitação
    Opção "Homologação e Adjudicação" (ação 5011)
Acesse pelo menu Processos, escolha Licitação e depois Homologação e Adjudicação.');
insert into MENUS values (206, 'ESPALTO', 'Dispensa de Licitação', 5012, 'actProDispensaDeLicitacao', 'mnu2201', 'Processos > Dispensa > Dispensa de Licitação', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Dispensa
    Opção "Dispensa de Licitação" (ação 5012)
Acesse pelo menu Processos, escolha Dispensa e depois Dispensa de Licitação.');
insert into MENUS values (207, 'ESPALTO', 'Inexigibilidade', 5013, 'actProInexigibilidade', 'mnu2202', 'Processos > Dispensa > Inexigibilidade', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Dispensa
    Opção "Inexigibilidade" (ação 5013)
Acesse pelo menu Processos, escolha Dispensa e depois Inexigibilidade.');
insert into MENUS values (208, 'ESPALTO', 'Requisição de Compra', 5014, 'actProRequisicaoDeCompra', 'mnu2301', 'Processos > Compras > Requisição de Compra', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Compras
    Opção "Requisição de Compra" (ação 5014)
Acesse pelo menu Processos, escolha Compras e depois Requisição de Compra.');
insert into MENUS values (209, 'ESPALTO', 'Cotação de Preços', 5015, 'actProCotacaoDePrecos', 'mnu2302', 'Processos > Compras > Cotação de Preços', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Compras
    Opção "Cotação de Preços" (ação 5015)
Acesse pelo menu Processos, escolha Compras e depois Cotação de Preços.');
insert into MENUS values (210, 'ESPALTO', 'Autorização de Fornecimento', 5016, 'actProAutorizacaoDeFornecimento', 'mnu2303', 'Processos > Compras > Autorização de Fornecimento', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Processos
  Submenu Compras
    Opção "Autorização de Fornecimento" (ação 5016)
Acesse pelo menu Processos, escolha Compras e depois Autorização de Fornecimento.');
insert into MENUS values (211, 'ESPALTO', 'Contratos', 5017, 'actConContratos', 'mnu3101', 'Contratos > Gestão > Contratos', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Contratos
  Submenu Gestão
    Opção "Contratos" (ação 5017)
Acesse pelo menu Contratos, escolha Gestão e depois Contratos.');
insert into MENUS values (212, 'ESPALTO', 'Aditivos de Contrato', 5018, 'actConAditivosDeContrato', 'mnu3102', 'Contratos > Gestão > Aditivos de Contrato', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Contratos
  Submenu Gestão
    Opção "Aditivos de Contrato" (ação 5018)
Acesse pelo menu Contratos, escolha Gestão e depois Aditivos de Contrato.');
insert into MENUS values (213, 'ESPALTO', 'Atas de Registro de Preços', 5019, 'actConAtasDeRegistroDePrecos', 'mnu3103', 'Contratos > Gestão > Atas de Registro de Preços', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Contratos
  Submenu Gestão
    Opção "Atas de Registro de Preços" (ação 5019)
Acesse pelo menu Contratos, escolha Gestão e depois Atas de Registro de Preços.');
insert into MENUS values (214, 'ESPALTO', 'Fiscais de Contrato', 5020, 'actConFiscaisDeContrato', 'mnu3104', 'Contratos > Gestão > Fiscais de Contrato', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Contratos
  Submenu Gestão
    Opção "Fiscais de Contrato" (ação 5020)
Acesse pelo menu Contratos, escolha Gestão e depois Fiscais de Contrato.');
insert into MENUS values (215, 'ESPALTO', 'Mapa Comparativo de Preços', 5021, 'actRelMapaComparativoDePrecos', 'mnu4101', 'Relatórios > Licitações > Mapa Comparativo de Preços', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Licitações
    Opção "Mapa Comparativo de Preços" (ação 5021)
Acesse pelo menu Relatórios, escolha Licitações e depois Mapa Comparativo de Preços.');
insert into MENUS values (216, 'ESPALTO', 'Processos por Modalidade', 5022, 'actRelProcessosPorModalidade', 'mnu4102', 'Relatórios > Licitações > Processos por Modalidade', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Licitações
    Opção "Processos por Modalidade" (ação 5022)
Acesse pelo menu Relatórios, escolha Licitações e depois Processos por Modalidade.');
insert into MENUS values (217, 'ESPALTO', 'Contratos a Vencer', 5023, 'actRelContratosAVencer', 'mnu4103', 'Relatórios > Licitações > Contratos a Vencer', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Licitações
    Opção "Contratos a Vencer" (ação 5023)
Acesse pelo menu Relatórios, escolha Licitações e depois Contratos a Vencer.');
insert into MENUS values (218, 'ESPALTO', 'Listagem de Fornecedores', 5024, 'actRelListagemDeFornecedores', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Fornecedores', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Fornecedores" (ação 5024)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Fornecedores.');
insert into MENUS values (219, 'ESPALTO', 'Listagem de Certificado de Registro Cadastral', 5025, 'actRelListagemDeCertificadoDeRegistroCadastral', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Certificado de Registro Cadastral', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Certificado de Registro Cadastral" (ação 5025)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Certificado de Registro Cadastral.');
insert into MENUS values (220, 'ESPALTO', 'Listagem de Documentos Exigidos', 5026, 'actRelListagemDeDocumentosExigidos', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Documentos Exigidos', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Documentos Exigidos" (ação 5026)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Documentos Exigidos.');
insert into MENUS values (221, 'ESPALTO', 'Listagem de Catálogo de Materiais', 5027, 'actRelListagemDeCatalogoDeMateriais', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Catálogo de Materiais', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Catálogo de Materiais" (ação 5027)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Catálogo de Materiais.');
insert into MENUS values (222, 'ESPALTO', 'Listagem de Grupos e Classes', 5028, 'actRelListagemDeGruposEClasses', 'mnu4205', 'Relatórios > Cadastrais > Listagem de Grupos e Classes', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Grupos e Classes" (ação 5028)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Grupos e Classes.');
insert into MENUS values (223, 'ESPALTO', 'Listagem de Unidades de Medida', 5029, 'actRelListagemDeUnidadesDeMedida', 'mnu4206', 'Relatórios > Cadastrais > Listagem de Unidades de Medida', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Unidades de Medida" (ação 5029)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Unidades de Medida.');
insert into MENUS values (224, 'ESPALTO', 'Consulta de Fornecedores', 5030, 'actConConsultaDeFornecedores', 'mnu5101', 'Consultas > Cadastrais > Consulta de Fornecedores', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Fornecedores" (ação 5030)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Fornecedores.');
insert into MENUS values (225, 'ESPALTO', 'Consulta de Certificado de Registro Cadastral', 5031, 'actConConsultaDeCertificadoDeRegistroCadastral', 'mnu5102', 'Consultas > Cadastrais > Consulta de Certificado de Registro Cadastral', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Certificado de Registro Cadastral" (ação 5031)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Certificado de Registro Cadastral.');
insert into MENUS values (226, 'ESPALTO', 'Consulta de Documentos Exigidos', 5032, 'actConConsultaDeDocumentosExigidos', 'mnu5103', 'Consultas > Cadastrais > Consulta de Documentos Exigidos', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Documentos Exigidos" (ação 5032)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Documentos Exigidos.');
insert into MENUS values (227, 'ESPALTO', 'Consulta de Catálogo de Materiais', 5033, 'actConConsultaDeCatalogoDeMateriais', 'mnu5104', 'Consultas > Cadastrais > Consulta de Catálogo de Materiais', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Catálogo de Materiais" (ação 5033)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Catálogo de Materiais.');
insert into MENUS values (228, 'ESPALTO', 'Consulta de Grupos e Classes', 5034, 'actConConsultaDeGruposEClasses', 'mnu5105', 'Consultas > Cadastrais > Consulta de Grupos e Classes', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Grupos e Classes" (ação 5034)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Grupos e Classes.');
insert into MENUS values (229, 'ESPALTO', 'Consulta de Unidades de Medida', 5035, 'actConConsultaDeUnidadesDeMedida', 'mnu5106', 'Consultas > Cadastrais > Consulta de Unidades de Medida', null, 'Módulo ESPALTO (Compras e Licitações)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Unidades de Medida" (ação 5035)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Unidades de Medida.');
insert into MENUS values (230, 'FURNIVA', 'Bens Móveis', 6001, 'actCadBensMoveis', 'mnu1101', 'Cadastros > Bens > Bens Móveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Bens
    Opção "Bens Móveis" (ação 6001)
Acesse pelo menu Cadastros, escolha Bens e depois Bens Móveis.');
insert into MENUS values (231, 'FURNIVA', 'Bens Imóveis', 6002, 'actCadBensImoveis', 'mnu1102', 'Cadastros > Bens > Bens Imóveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Bens
    Opção "Bens Imóveis" (ação 6002)
Acesse pelo menu Cadastros, escolha Bens e depois Bens Imóveis.');
insert into MENUS values (232, 'FURNIVA', 'Veículos', 6003, 'actCadVeiculos', 'mnu1103', 'Cadastros > Bens > Veículos', null, 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Bens
    Opção "Veículos" (ação 6003)
Acesse pelo menu Cadastros, escolha Bens e depois Veículos.');
insert into MENUS values (233, 'FURNIVA', 'Classificação de Bens', 6004, 'actCadClassificacaoDeBens', 'mnu1104', 'Cadastros > Bens > Classificação de Bens', null, 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Bens
    Opção "Classificação de Bens" (ação 6004)
Acesse pelo menu Cadastros, escolha Bens e depois Classificação de Bens.');
insert into MENUS values (234, 'FURNIVA', 'Locais Físicos', 6005, 'actCadLocaisFisicos', 'mnu1201', 'Cadastros > Locais > Locais Físicos', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Locais
    Opção "Locais Físicos" (ação 6005)
Acesse pelo menu Cadastros, escolha Locais e depois Locais Físicos.');
insert into MENUS values (235, 'FURNIVA', 'Responsáveis', 6006, 'actCadResponsaveis', 'mnu1202', 'Cadastros > Locais > Responsáveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Cadastros
  Submenu Locais
    Opção "Responsáveis" (ação 6006)
Acesse pelo menu Cadastros, escolha Locais e depois Responsáveis.');
insert into MENUS values (236, 'FURNIVA', 'Transferência entre Setores', 6007, 'actMovTransferenciaEntreSetores', 'mnu2101', 'Movimentação > Transferências > Transferência entre Setores', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Transferências
    Opção "Transferência entre Setores" (ação 6007)
Acesse pelo menu Movimentação, escolha Transferências e depois Transferência entre Setores.');
insert into MENUS values (237, 'FURNIVA', 'Empréstimo de Bens', 6008, 'actMovEmprestimoDeBens', 'mnu2102', 'Movimentação > Transferências > Empréstimo de Bens', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Transferências
    Opção "Empréstimo de Bens" (ação 6008)
Acesse pelo menu Movimentação, escolha Transferências e depois Empréstimo de Bens.');
insert into MENUS values (238, 'FURNIVA', 'Devolução', 6009, 'actMovDevolucao', 'mnu2103', 'Movimentação > Transferências > Devolução', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Transferências
    Opção "Devolução" (ação 6009)
Acesse pelo menu Movimentação, escolha Transferências e depois Devolução.');
insert into MENUS values (239, 'FURNIVA', 'Baixa por Alienação', 6010, 'actMovBaixaPorAlienacao', 'mnu2201', 'Movimentação > Baixas > Baixa por Alienação', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Baixas
    Opção "Baixa por Alienação" (ação 6010)
Acesse pelo menu Movimentação, escolha Baixas e depois Baixa por Alienação.');
insert into MENUS values (240, 'FURNIVA', 'Baixa por Inservibilidade', 6011, 'actMovBaixaPorInservibilidade', 'mnu2202', 'Movimentação > Baixas > Baixa por Inservibilidade', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Baixas
    Opção "Baixa por Inservibilidade" (ação 6011)
Acesse pelo menu Movimentação, escolha Baixas e depois Baixa por Inservibilidade.');
insert into MENUS values (241, 'FURNIVA', 'Doação', 6012, 'actMovDoacao', 'mnu2203', 'Movimentação > Baixas > Doação', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Baixas
    Opção "Doação" (ação 6012)
Acesse pelo menu Movimentação, escolha Baixas e depois Doação.');
insert into MENUS values (242, 'FURNIVA', 'Depreciação Mensal', 6013, 'actMovDepreciacaoMensal', 'mnu2301', 'Movimentação > Valores > Depreciação Mensal', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Valores
    Opção "Depreciação Mensal" (ação 6013)
Acesse pelo menu Movimentação, escolha Valores e depois Depreciação Mensal.');
insert into MENUS values (243, 'FURNIVA', 'Reavaliação', 6014, 'actMovReavaliacao', 'mnu2302', 'Movimentação > Valores > Reavaliação', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Valores
    Opção "Reavaliação" (ação 6014)
Acesse pelo menu Movimentação, escolha Valores e depois Reavaliação.');
insert into MENUS values (244, 'FURNIVA', 'Ajuste a Valor Justo', 6015, 'actMovAjusteAValorJusto', 'mnu2303', 'Movimentação > Valores > Ajuste a Valor Justo', null, 'Módulo FURNIVA (Patrimônio)
Menu Movimentação
  Submenu Valores
    Opção "Ajuste a Valor Justo" (ação 6015)
Acesse pelo menu Movimentação, escolha Valores e depois Ajuste a Valor Justo.');
insert into MENUS values (245, 'FURNIVA', 'Abertura de Inventário', 6016, 'actInvAberturaDeInventario', 'mnu3101', 'Inventário > Levantamento > Abertura de Inventário', null, 'Módulo FURNIVA (Patrimônio)
Menu Inventário
  Submenu Levantamento
    Opção "Abertura de Inventário" (ação 6016)
Acesse pelo menu Inventário, escolha Levantamento e depois Abertura de Inventário.');
insert into MENUS values (246, 'FURNIVA', 'Coleta por Código de Barras', 6017, 'actInvColetaPorCodigoDeBarras', 'mnu3102', 'Inventário > Levantamento > Coleta por Código de Barras', null, 'Módulo FURNIVA (Patrimônio)
Menu Inventário
  Submenu Levantamento
    Opção "Coleta por Código de Barras" (ação 6017)
Acesse pelo menu Inventário, escolha Levantamento e depois Coleta por Código de Barras.');
insert into MENUS values (247, 'FURNIVA', 'Conciliação do Inventário', 6018, 'actInvConciliacaoDoInventario', 'mnu3103', 'Inventário > Levantamento > Conciliação do Inventário', null, 'Módulo FURNIVA (Patrimônio)
Menu Inventário
  Submenu Levantamento
    Opção "Conciliação do Inventário" (ação 6018)
Acesse pelo menu Inventário, escolha Levantamento e depois Conciliação do Inventário.');
insert into MENUS values (248, 'FURNIVA', 'Termo de Responsabilidade', 6019, 'actRelTermoDeResponsabilidade', 'mnu4101', 'Relatórios > Patrimônio > Termo de Responsabilidade', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Patrimônio
    Opção "Termo de Responsabilidade" (ação 6019)
Acesse pelo menu Relatórios, escolha Patrimônio e depois Termo de Responsabilidade.');
insert into MENUS values (249, 'FURNIVA', 'Bens por Local', 6020, 'actRelBensPorLocal', 'mnu4102', 'Relatórios > Patrimônio > Bens por Local', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Patrimônio
    Opção "Bens por Local" (ação 6020)
Acesse pelo menu Relatórios, escolha Patrimônio e depois Bens por Local.');
insert into MENUS values (250, 'FURNIVA', 'Depreciação Acumulada', 6021, 'actRelDepreciacaoAcumulada', 'mnu4103', 'Relatórios > Patrimônio > Depreciação Acumulada', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Patrimônio
    Opção "Depreciação Acumulada" (ação 6021)
Acesse pelo menu Relatórios, escolha Patrimônio e depois Depreciação Acumulada.');
insert into MENUS values (251, 'FURNIVA', 'Etiquetas de Patrimônio', 6022, 'actRelEtiquetasDePatrimonio', 'mnu4104', 'Relatórios > Patrimônio > Etiquetas de Patrimônio', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Patrimônio
    Opção "Etiquetas de Patrimônio" (ação 6022)
Acesse pelo menu Relatórios, escolha Patrimônio e depois Etiquetas de Patrimônio.');
insert into MENUS values (252, 'FURNIVA', 'Listagem de Bens Móveis', 6023, 'actRelListagemDeBensMoveis', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Bens Móveis', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Bens Móveis" (ação 6023)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Bens Móveis.');
insert into MENUS values (253, 'FURNIVA', 'Listagem de Bens Imóveis', 6024, 'actRelListagemDeBensImoveis', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Bens Imóveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Bens Imóveis" (ação 6024)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Bens Imóveis.');
insert into MENUS values (254, 'FURNIVA', 'Listagem de Veículos', 6025, 'actRelListagemDeVeiculos', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Veículos', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Veículos" (ação 6025)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Veículos.');
insert into MENUS values (255, 'FURNIVA', 'Listagem da Classificação de Bens', 6026, 'actRelListagemDaClassificacaoDeBens', 'mnu4204', 'Relatórios > Cadastrais > Listagem da Classificação de Bens', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem da Classificação de Bens" (ação 6026)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem da Classificação de Bens.');
insert into MENUS values (256, 'FURNIVA', 'Listagem de Locais Físicos', 6027, 'actRelListagemDeLocaisFisicos', 'mnu4205', 'Relatórios > Cadastrais > Listagem de Locais Físicos', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Locais Físicos" (ação 6027)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Locais Físicos.');
insert into MENUS values (257, 'FURNIVA', 'Listagem de Responsáveis', 6028, 'actRelListagemDeResponsaveis', 'mnu4206', 'Relatórios > Cadastrais > Listagem de Responsáveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Responsáveis" (ação 6028)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Responsáveis.');
insert into MENUS values (258, 'FURNIVA', 'Consulta de Bens Móveis', 6029, 'actConConsultaDeBensMoveis', 'mnu5101', 'Consultas > Cadastrais > Consulta de Bens Móveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Bens Móveis" (ação 6029)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Bens Móveis.');
insert into MENUS values (259, 'FURNIVA', 'Consulta de Bens Imóveis', 6030, 'actConConsultaDeBensImoveis', 'mnu5102', 'Consultas > Cadastrais > Consulta de Bens Imóveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Bens Imóveis" (ação 6030)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Bens Imóveis.');
insert into MENUS values (260, 'FURNIVA', 'Consulta de Veículos', 6031, 'actConConsultaDeVeiculos', 'mnu5103', 'Consultas > Cadastrais > Consulta de Veículos', null, 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Veículos" (ação 6031)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Veículos.');
insert into MENUS values (261, 'FURNIVA', 'Consulta da Classificação de Bens', 6032, 'actConConsultaDaClassificacaoDeBens', 'mnu5104', 'Consultas > Cadastrais > Consulta da Classificação de Bens', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta da Classificação de Bens" (ação 6032)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta da Classificação de Bens.');
insert into MENUS values (262, 'FURNIVA', 'Consulta de Locais Físicos', 6033, 'actConConsultaDeLocaisFisicos', 'mnu5105', 'Consultas > Cadastrais > Consulta de Locais Físicos', null, 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Locais Físicos" (ação 6033)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Locais Físicos.');
insert into MENUS values (263, 'FURNIVA', 'Consulta de Responsáveis', 6034, 'actConConsultaDeResponsaveis', 'mnu5106', 'Consultas > Cadastrais > Consulta de Responsáveis', null, 'Módulo FURNIVA (Patrimônio)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Responsáveis" (ação 6034)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Responsáveis.');
insert into MENUS values (264, 'GARDELO', 'Almoxarifados', 7001, 'actCadAlmoxarifados', 'mnu1101', 'Cadastros > Estoque > Almoxarifados', null, 'Módulo GARDELO (Almoxarifado)
Menu Cadastros
  Submenu Estoque
    Opção "Almoxarifados" (ação 7001)
Acesse pelo menu Cadastros, escolha Estoque e depois Almoxarifados.');
insert into MENUS values (265, 'GARDELO', 'Materiais de Consumo', 7002, 'actCadMateriaisDeConsumo', 'mnu1102', 'Cadastros > Estoque > Materiais de Consumo', null, 'Módulo GARDELO (Almoxarifado)
Menu Cadastros
  Submenu Estoque
    Opção "Materiais de Consumo" (ação 7002)
Acesse pelo menu Cadastros, escolha Estoque e depois Materiais de Consumo.');
insert into MENUS values (266, 'GARDELO', 'Lotes e Validades', 7003, 'actCadLotesEValidades', 'mnu1103', 'Cadastros > Estoque > Lotes e Validades', null, 'Módulo GARDELO (Almoxarifado)
Menu Cadastros
  Submenu Estoque
    Opção "Lotes e Validades" (ação 7003)
Acesse pelo menu Cadastros, escolha Estoque e depois Lotes e Validades.');
insert into MENUS values (267, 'GARDELO', 'Estoque Mínimo', 7004, 'actCadEstoqueMinimo', 'mnu1104', 'Cadastros > Estoque > Estoque Mínimo', null, 'Módulo GARDELO (Almoxarifado)
Menu Cadastros
  Submenu Estoque
    Opção "Estoque Mínimo" (ação 7004)
Acesse pelo menu Cadastros, escolha Estoque e depois Estoque Mínimo.');
insert into MENUS values (268, 'GARDELO', 'Entrada por Nota Fiscal', 7005, 'actMovEntradaPorNotaFiscal', 'mnu2101', 'Movimentação > Entradas > Entrada por Nota Fiscal', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Entradas
    Opção "Entrada por Nota Fiscal" (ação 7005)
Acesse pelo menu Movimentação, escolha Entradas e depois Entrada por Nota Fiscal.');
insert into MENUS values (269, 'GARDELO', 'Entrada por Doação', 7006, 'actMovEntradaPorDoacao', 'mnu2102', 'Movimentação > Entradas > Entrada por Doação', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Entradas
    Opção "Entrada por Doação" (ação 7006)
Acesse pelo menu Movimentação, escolha Entradas e depois Entrada por Doação.');
insert into MENUS values (270, 'GARDELO', 'Devolução de Requisição', 7007, 'actMovDevolucaoDeRequisicao', 'mnu2103', 'Movimentação > Entradas > Devolução de Requisição', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Entradas
    Opção "Devolução de Requisição" (ação 7007)
Acesse pelo menu Movimentação, escolha Entradas e depois Devolução de Requisição.');
insert into MENUS values (271, 'GARDELO', 'Requisição de Material', 7008, 'actMovRequisicaoDeMaterial', 'mnu2201', 'Movimentação > Saídas > Requisição de Material', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Saídas
    Opção "Requisição de Material" (ação 7008)
Acesse pelo menu Movimentação, escolha Saídas e depois Requisição de Material.');
insert into MENUS values (272, 'GARDELO', 'Atendimento de Requisição', 7009, 'actMovAtendimentoDeRequisicao', 'mnu2202', 'Movimentação > Saídas > Atendimento de Requisição', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Saídas
    Opção "Atendimento de Requisição" (ação 7009)
Acesse pelo menu Movimentação, escolha Saídas e depois Atendimento de Requisição.');
insert into MENUS values (273, 'GARDELO', 'Saída por Perda', 7010, 'actMovSaidaPorPerda', 'mnu2203', 'Movimentação > Saídas > Saída por Perda', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Saídas
    Opção "Saída por Perda" (ação 7010)
Acesse pelo menu Movimentação, escolha Saídas e depois Saída por Perda.');
insert into MENUS values (274, 'GARDELO', 'Ajuste de Saldo', 7011, 'actMovAjusteDeSaldo', 'mnu2301', 'Movimentação > Ajustes > Ajuste de Saldo', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Ajustes
    Opção "Ajuste de Saldo" (ação 7011)
Acesse pelo menu Movimentação, escolha Ajustes e depois Ajuste de Saldo.');
insert into MENUS values (275, 'GARDELO', 'Transferência entre Almoxarifados', 7012, 'actMovTransferenciaEntreAlmoxarifados', 'mnu2302', 'Movimentação > Ajustes > Transferência entre Almoxarifados', null, 'Módulo GARDELO (Almoxarifado)
Menu Movimentação
  Submenu Ajustes
    Opção "Transferência entre Almoxarifados" (ação 7012)
Acesse pelo menu Movimentação, escolha Ajustes e depois Transferência entre Almoxarifados.');
insert into MENUS values (276, 'GARDELO', 'Fechamento do Mês', 7013, 'actFecFechamentoDoMes', 'mnu3101', 'Fechamento > Mensal > Fechamento do Mês', null, 'Módulo GARDELO (Almoxarifado)
Menu Fechamento
  Submenu Mensal
    Opção "Fechamento do Mês" (ação 7013)
Acesse pelo menu Fechamento, escolha Mensal e depois Fechamento do Mês.');
insert into MENUS values (277, 'GARDELO', 'Reabertura do Mês', 7014, 'actFecReaberturaDoMes', 'mnu3102', 'Fechamento > Mensal > Reabertura do Mês', null, 'Módulo GARDELO (Almoxarifado)
Menu Fechamento
  Submenu Mensal
    Opção "Reabertura do Mês" (ação 7014)
Acesse pelo menu Fechamento, escolha Mensal e depois Reabertura do Mês.');
insert into MENUS values (278, 'GARDELO', 'Posição do Estoque', 7015, 'actRelPosicaoDoEstoque', 'mnu4101', 'Relatórios > Estoque > Posição do Estoque', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Estoque
    Opção "Posição do Estoque" (ação 7015)
Acesse pelo menu Relatórios, escolha Estoque e depois Posição do Estoque.');
insert into MENUS values (279, 'GARDELO', 'Consumo por Setor', 7016, 'actRelConsumoPorSetor', 'mnu4102', 'Relatórios > Estoque > Consumo por Setor', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Estoque
    Opção "Consumo por Setor" (ação 7016)
Acesse pelo menu Relatórios, escolha Estoque e depois Consumo por Setor.');
insert into MENUS values (280, 'GARDELO', 'Curva ABC', 7017, 'actRelCurvaAbc', 'mnu4103', 'Relatórios > Estoque > Curva ABC', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Estoque
    Opção "Curva ABC" (ação 7017)
Acesse pelo menu Relatórios, escolha Estoque e depois Curva ABC.');
insert into MENUS values (281, 'GARDELO', 'Materiais Vencidos', 7018, 'actRelMateriaisVencidos', 'mnu4104', 'Relatórios > Estoque > Materiais Vencidos', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Estoque
    Opção "Materiais Vencidos" (ação 7018)
Acesse pelo menu Relatórios, escolha Estoque e depois Materiais Vencidos.');
insert into MENUS values (282, 'GARDELO', 'Listagem de Almoxarifados', 7019, 'actRelListagemDeAlmoxarifados', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Almoxarifados', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Almoxarifados" (ação 7019)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Almoxarifados.');
insert into MENUS values (283, 'GARDELO', 'Listagem de Materiais de Consumo', 7020, 'actRelListagemDeMateriaisDeConsumo', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Materiais de Consumo', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Materiais de Consumo" (ação 7020)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Materiais de Consumo.');
insert into MENUS values (284, 'GARDELO', 'Listagem de Lotes e Validades', 7021, 'actRelListagemDeLotesEValidades', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Lotes e Validades', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Lotes e Validades" (ação 7021)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Lotes e Validades.');
insert into MENUS values (285, 'GARDELO', 'Listagem de Estoque Mínimo', 7022, 'actRelListagemDeEstoqueMinimo', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Estoque Mínimo', null, 'Módulo GARDELO (Almoxarifado)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Estoque Mínimo" (ação 7022)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Estoque Mínimo.');
insert into MENUS values (286, 'GARDELO', 'Consulta de Almoxarifados', 7023, 'actConConsultaDeAlmoxarifados', 'mnu5101', 'Consultas > Cadastrais > Consulta de Almoxarifados', null, 'Módulo GARDELO (Almoxarifado)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Almoxarifados" (ação 7023)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Almoxarifados.');
insert into MENUS values (287, 'GARDELO', 'Consulta de Materiais de Consumo', 7024, 'actConConsultaDeMateriaisDeConsumo', 'mnu5102', 'Consultas > Cadastrais > Consulta de Materiais de Consumo', null, 'Módulo GARDELO (Almoxarifado)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Materiais de Consumo" (ação 7024)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Materiais de Consumo.');
insert into MENUS values (288, 'GARDELO', 'Consulta de Lotes e Validades', 7025, 'actConConsultaDeLotesEValidades', 'mnu5103', 'Consultas > Cadastrais > Consulta de Lotes e Validades', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo GARDELO (Almoxarifado)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Lotes e Validades" (ação 7025)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Lotes e Validades.');
insert into MENUS values (289, 'GARDELO', 'Consulta de Estoque Mínimo', 7026, 'actConConsultaDeEstoqueMinimo', 'mnu5104', 'Consultas > Cadastrais > Consulta de Estoque Mínimo', null, 'Módulo GARDELO (Almoxarifado)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Estoque Mínimo" (ação 7026)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Estoque Mínimo.');
insert into MENUS values (290, 'HOLMIRA', 'Bancos', 8001, 'actCadBancos', 'mnu1101', 'Cadastros > Bancos > Bancos', null, 'Módulo HOLMIRA (Tesouraria)
Menu Cadastros
  Submenu Bancos
    Opção "Bancos" (ação 8001)
Acesse pelo menu Cadastros, escolha Bancos e depois Bancos.');
insert into MENUS values (291, 'HOLMIRA', 'Agências', 8002, 'actCadAgencias', 'mnu1102', 'Cadastros > Bancos > Agências', null, 'Módulo HOLMIRA (Tesouraria)
Menu Cadastros
  Submenu Bancos
    Opção "Agências" (ação 8002)
Acesse pelo menu Cadastros, escolha Bancos e depois Agências.');
insert into MENUS values (292, 'HOLMIRA', 'Contas Bancárias', 8003, 'actCadContasBancarias', 'mnu1103', 'Cadastros > Bancos > Contas Bancárias', null, 'Módulo HOLMIRA (Tesouraria)
Menu Cadastros
  Submenu Bancos
    Opção "Contas Bancárias" (ação 8003)
Acesse pelo menu Cadastros, escolha Bancos e depois Contas Bancárias.');
insert into MENUS values (293, 'HOLMIRA', 'Convênios de Cobrança', 8004, 'actCadConveniosDeCobranca', 'mnu1104', 'Cadastros > Bancos > Convênios de Cobrança', null, 'Módulo HOLMIRA (Tesouraria)
Menu Cadastros
  Submenu Bancos
    Opção "Convênios de Cobrança" (ação 8004)
Acesse pelo menu Cadastros, escolha Bancos e depois Convênios de Cobrança.');
insert into MENUS values (294, 'HOLMIRA', 'Abertura de Caixa', 8005, 'actMovAberturaDeCaixa', 'mnu2101', 'Movimentação > Caixa > Abertura de Caixa', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Caixa
    Opção "Abertura de Caixa" (ação 8005)
Acesse pelo menu Movimentação, escolha Caixa e depois Abertura de Caixa.');
insert into MENUS values (295, 'HOLMIRA', 'Recebimentos Diversos', 8006, 'actMovRecebimentosDiversos', 'mnu2102', 'Movimentação > Caixa > Recebimentos Diversos', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Caixa
    Opção "Recebimentos Diversos" (ação 8006)
Acesse pelo menu Movimentação, escolha Caixa e depois Recebimentos Diversos.');
insert into MENUS values (296, 'HOLMIRA', 'Fechamento de Caixa', 8007, 'actMovFechamentoDeCaixa', 'mnu2103', 'Movimentação > Caixa > Fechamento de Caixa', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Caixa
    Opção "Fechamento de Caixa" (ação 8007)
Acesse pelo menu Movimentação, escolha Caixa e depois Fechamento de Caixa.');
insert into MENUS values (297, 'HOLMIRA', 'Transferência Bancária', 8008, 'actMovTransferenciaBancaria', 'mnu2201', 'Movimentação > Bancos > Transferência Bancária', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Bancos
    Opção "Transferência Bancária" (ação 8008)
Acesse pelo menu Movimentação, escolha Bancos e depois Transferência Bancária.');
insert into MENUS values (298, 'HOLMIRA', 'Aplicação Financeira', 8009, 'actMovAplicacaoFinanceira', 'mnu2202', 'Movimentação > Bancos > Aplicação Financeira', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Bancos
    Opção "Aplicação Financeira" (ação 8009)
Acesse pelo menu Movimentação, escolha Bancos e depois Aplicação Financeira.');
insert into MENUS values (299, 'HOLMIRA', 'Resgate de Aplicação', 8010, 'actMovResgateDeAplicacao', 'mnu2203', 'Movimentação > Bancos > Resgate de Aplicação', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Bancos
    Opção "Resgate de Aplicação" (ação 8010)
Acesse pelo menu Movimentação, escolha Bancos e depois Resgate de Aplicação.');
insert into MENUS values (300, 'HOLMIRA', 'Borderô de Pagamento', 8011, 'actMovBorderoDePagamento', 'mnu2301', 'Movimentação > Pagamentos > Borderô de Pagamento', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Pagamentos
    Opção "Borderô de Pagamento" (ação 8011)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Borderô de Pagamento.');
insert into MENUS values (301, 'HOLMIRA', 'Cheques', 8012, 'actMovCheques', 'mnu2302', 'Movimentação > Pagamentos > Cheques', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Pagamentos
    Opção "Cheques" (ação 8012)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Cheques.');
insert into MENUS values (302, 'HOLMIRA', 'Arquivo de Pagamento Eletrônico', 8013, 'actMovArquivoDePagamentoEletronico', 'mnu2303', 'Movimentação > Pagamentos > Arquivo de Pagamento Eletrônico', null, 'Módulo HOLMIRA (Tesouraria)
Menu Movimentação
  Submenu Pagamentos
    Opção "Arquivo de Pagamento Eletrônico" (ação 8013)
Acesse pelo menu Movimentação, escolha Pagamentos e depois Arquivo de Pagamento Eletrônico.');
insert into MENUS values (303, 'HOLMIRA', 'Importação de Extrato', 8014, 'actConImportacaoDeExtrato', 'mnu3101', 'Conciliação > Extratos > Importação de Extrato', null, 'Módulo HOLMIRA (Tesouraria)
Menu Conciliação
  Submenu Extratos
    Opção "Importação de Extrato" (ação 8014)
Acesse pelo menu Conciliação, escolha Extratos e depois Importação de Extrato.');
insert into MENUS values (304, 'HOLMIRA', 'Conciliação Bancária', 8015, 'actConConciliacaoBancaria', 'mnu3102', 'Conciliação > Extratos > Conciliação Bancária', null, 'Módulo HOLMIRA (Tesouraria)
Menu Conciliação
  Submenu Extratos
    Opção "Conciliação Bancária" (ação 8015)
Acesse pelo menu Conciliação, escolha Extratos e depois Conciliação Bancária.');
insert into MENUS values (305, 'HOLMIRA', 'Pendências da Conciliação', 8016, 'actConPendenciasDaConciliacao', 'mnu3103', 'Conciliação > Extratos > Pendências da Conciliação', null, 'Módulo HOLMIRA (Tesouraria)
Menu Conciliação
  Submenu Extratos
    Opção "Pendências da Conciliação" (ação 8016)
Acesse pelo menu Conciliação, escolha Extratos e depois Pendências da Conciliação.');
insert into MENUS values (306, 'HOLMIRA', 'Boletim de Caixa', 8017, 'actRelBoletimDeCaixa', 'mnu4101', 'Relatórios > Tesouraria > Boletim de Caixa', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001561FFC400160101010100000000000000000000000000000405FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D13F09F8AB9F84FC455B0799293F055CFC0ACE6554FC27E02BD61B55E24FC00D60AF17FFD9', 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Tesouraria
    Opção "Boletim de Caixa" (ação 8017)
Acesse pelo menu Relatórios, escolha Tesouraria e depois Boletim de Caixa.');
insert into MENUS values (307, 'HOLMIRA', 'Saldos Bancários', 8018, 'actRelSaldosBancarios', 'mnu4102', 'Relatórios > Tesouraria > Saldos Bancários', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Tesouraria
    Opção "Saldos Bancários" (ação 8018)
Acesse pelo menu Relatórios, escolha Tesouraria e depois Saldos Bancários.');
insert into MENUS values (308, 'HOLMIRA', 'Fluxo de Caixa', 8019, 'actRelFluxoDeCaixa', 'mnu4103', 'Relatórios > Tesouraria > Fluxo de Caixa', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Tesouraria
    Opção "Fluxo de Caixa" (ação 8019)
Acesse pelo menu Relatórios, escolha Tesouraria e depois Fluxo de Caixa.');
insert into MENUS values (309, 'HOLMIRA', 'Razão da Conta', 8020, 'actRelRazaoDaConta', 'mnu4104', 'Relatórios > Tesouraria > Razão da Conta', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Tesouraria
    Opção "Razão da Conta" (ação 8020)
Acesse pelo menu Relatórios, escolha Tesouraria e depois Razão da Conta.');
insert into MENUS values (310, 'HOLMIRA', 'Listagem de Bancos', 8021, 'actRelListagemDeBancos', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Bancos', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Bancos" (ação 8021)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Bancos.');
insert into MENUS values (311, 'HOLMIRA', 'Listagem de Agências', 8022, 'actRelListagemDeAgencias', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Agências', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Agências" (ação 8022)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Agências.');
insert into MENUS values (312, 'HOLMIRA', 'Listagem de Contas Bancárias', 8023, 'actRelListagemDeContasBancarias', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Contas Bancárias', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Contas Bancárias" (ação 8023)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Contas Bancárias.');
insert into MENUS values (313, 'HOLMIRA', 'Listagem de Convênios de Cobrança', 8024, 'actRelListagemDeConveniosDeCobranca', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Convênios de Cobrança', null, 'Módulo HOLMIRA (Tesouraria)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Convênios de Cobrança" (ação 8024)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Convênios de Cobrança.');
insert into MENUS values (314, 'HOLMIRA', 'Consulta de Bancos', 8025, 'actConConsultaDeBancos', 'mnu5101', 'Consultas > Cadastrais > Consulta de Bancos', null, 'Módulo HOLMIRA (Tesouraria)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Bancos" (ação 8025)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Bancos.');
insert into MENUS values (315, 'HOLMIRA', 'Consulta de Agências', 8026, 'actConConsultaDeAgencias', 'mnu5102', 'Consultas > Cadastrais > Consulta de Agências', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C53324CCACE5E497968BA9329464CC8B39790EA295A4BC92F2083664A3AC12F2016646B0FFD9', 'Módulo HOLMIRA (Tesouraria)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Agências" (ação 8026)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Agências.');
insert into MENUS values (316, 'HOLMIRA', 'Consulta de Contas Bancárias', 8027, 'actConConsultaDeContasBancarias', 'mnu5103', 'Consultas > Cadastrais > Consulta de Contas Bancárias', null, 'Módulo HOLMIRA (Tesouraria)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Contas Bancárias" (ação 8027)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Contas Bancárias.');
insert into MENUS values (317, 'HOLMIRA', 'Consulta de Convênios de Cobrança', 8028, 'actConConsultaDeConveniosDeCobranca', 'mnu5104', 'Consultas > Cadastrais > Consulta de Convênios de Cobrança', null, 'Módulo HOLMIRA (Tesouraria)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Convênios de Cobrança" (ação 8028)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Convênios de Cobrança.');
insert into MENUS values (318, 'IRMANTO', 'Assuntos', 9001, 'actCadAssuntos', 'mnu1101', 'Cadastros > Protocolo > Assuntos', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Cadastros
  Submenu Protocolo
    Opção "Assuntos" (ação 9001)
Acesse pelo menu Cadastros, escolha Protocolo e depois Assuntos.');
insert into MENUS values (319, 'IRMANTO', 'Setores de Tramitação', 9002, 'actCadSetoresDeTramitacao', 'mnu1102', 'Cadastros > Protocolo > Setores de Tramitação', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Cadastros
  Submenu Protocolo
    Opção "Setores de Tramitação" (ação 9002)
Acesse pelo menu Cadastros, escolha Protocolo e depois Setores de Tramitação.');
insert into MENUS values (320, 'IRMANTO', 'Modelos de Despacho', 9003, 'actCadModelosDeDespacho', 'mnu1103', 'Cadastros > Protocolo > Modelos de Despacho', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Cadastros
  Submenu Protocolo
    Opção "Modelos de Despacho" (ação 9003)
Acesse pelo menu Cadastros, escolha Protocolo e depois Modelos de Despacho.');
insert into MENUS values (321, 'IRMANTO', 'Requerentes', 9004, 'actCadRequerentes', 'mnu1104', 'Cadastros > Protocolo > Requerentes', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Cadastros
  Submenu Protocolo
    Opção "Requerentes" (ação 9004)
Acesse pelo menu Cadastros, escolha Protocolo e depois Requerentes.');
insert into MENUS values (322, 'IRMANTO', 'Abertura de Processo', 9005, 'actProAberturaDeProcesso', 'mnu2101', 'Processos > Abertura > Abertura de Processo', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Abertura
    Opção "Abertura de Processo" (ação 9005)
Acesse pelo menu Processos, escolha Abertura e depois Abertura de Processo.');
insert into MENUS values (323, 'IRMANTO', 'Juntada de Documentos', 9006, 'actProJuntadaDeDocumentos', 'mnu2102', 'Processos > Abertura > Juntada de Documentos', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Abertura
    Opção "Juntada de Documentos" (ação 9006)
Acesse pelo menu Processos, escolha Abertura e depois Juntada de Documentos.');
insert into MENUS values (324, 'IRMANTO', 'Apensação', 9007, 'actProApensacao', 'mnu2103', 'Processos > Abertura > Apensação', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000506FFC400161001010100000000000000000000000000001461FFC400160101010100000000000000000000000000000406FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00D4C98498BB26126335C8BEC429305D930390B17A4C24C0682BC516D2498015E26D2FFFD9', 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Abertura
    Opção "Apensação" (ação 9007)
Acesse pelo menu Processos, escolha Abertura e depois Apensação.');
insert into MENUS values (325, 'IRMANTO', 'Encaminhamento', 9008, 'actProEncaminhamento', 'mnu2201', 'Processos > Tramitação > Encaminhamento', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Tramitação
    Opção "Encaminhamento" (ação 9008)
Acesse pelo menu Processos, escolha Tramitação e depois Encaminhamento.');
insert into MENUS values (326, 'IRMANTO', 'Recebimento no Setor', 9009, 'actProRecebimentoNoSetor', 'mnu2202', 'Processos > Tramitação > Recebimento no Setor', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Tramitação
    Opção "Recebimento no Setor" (ação 9009)
Acesse pelo menu Processos, escolha Tramitação e depois Recebimento no Setor.');
insert into MENUS values (327, 'IRMANTO', 'Despacho', 9010, 'actProDespacho', 'mnu2203', 'Processos > Tramitação > Despacho', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Tramitação
    Opção "Despacho" (ação 9010)
Acesse pelo menu Processos, escolha Tramitação e depois Despacho.');
insert into MENUS values (328, 'IRMANTO', 'Arquivamento', 9011, 'actProArquivamento', 'mnu2204', 'Processos > Tramitação > Arquivamento', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Tramitação
    Opção "Arquivamento" (ação 9011)
Acesse pelo menu Processos, escolha Tramitação e depois Arquivamento.');
insert into MENUS values (329, 'IRMANTO', 'Desarquivamento', 9012, 'actProDesarquivamento', 'mnu2205', 'Processos > Tramitação > Desarquivamento', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Tramitação
    Opção "Desarquivamento" (ação 9012)
Acesse pelo menu Processos, escolha Tramitação e depois Desarquivamento.');
insert into MENUS values (330, 'IRMANTO', 'Manifestações', 9013, 'actProManifestacoes', 'mnu2301', 'Processos > Ouvidoria > Manifestações', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Ouvidoria
    Opção "Manifestações" (ação 9013)
Acesse pelo menu Processos, escolha Ouvidoria e depois Manifestações.');
insert into MENUS values (331, 'IRMANTO', 'Respostas ao Cidadão', 9014, 'actProRespostasAoCidadao', 'mnu2302', 'Processos > Ouvidoria > Respostas ao Cidadão', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Processos
  Submenu Ouvidoria
    Opção "Respostas ao Cidadão" (ação 9014)
Acesse pelo menu Processos, escolha Ouvidoria e depois Respostas ao Cidadão.');
insert into MENUS values (332, 'IRMANTO', 'Situação do Processo', 9015, 'actConSituacaoDoProcesso', 'mnu3101', 'Consultas > Processos > Situação do Processo', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Processos
    Opção "Situação do Processo" (ação 9015)
Acesse pelo menu Consultas, escolha Processos e depois Situação do Processo.');
insert into MENUS values (333, 'IRMANTO', 'Processos Parados', 9016, 'actConProcessosParados', 'mnu3102', 'Consultas > Processos > Processos Parados', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000603FFC400161001010100000000000000000000000000001562FFC400160101010100000000000000000000000000000506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00C66E49B9584DC93729B534FD88F9B9161372151D8B1999266414358676DC899900D60B727FFFD9', 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Processos
    Opção "Processos Parados" (ação 9016)
Acesse pelo menu Consultas, escolha Processos e depois Processos Parados.');
insert into MENUS values (334, 'IRMANTO', 'Histórico de Tramitação', 9017, 'actConHistoricoDeTramitacao', 'mnu3103', 'Consultas > Processos > Histórico de Tramitação', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Processos
    Opção "Histórico de Tramitação" (ação 9017)
Acesse pelo menu Consultas, escolha Processos e depois Histórico de Tramitação.');
insert into MENUS values (335, 'IRMANTO', 'Consulta de Assuntos', 9018, 'actConConsultaDeAssuntos', 'mnu3201', 'Consultas > Cadastrais > Consulta de Assuntos', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Assuntos" (ação 9018)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Assuntos.');
insert into MENUS values (336, 'IRMANTO', 'Consulta de Setores de Tramitação', 9019, 'actConConsultaDeSetoresDeTramitacao', 'mnu3202', 'Consultas > Cadastrais > Consulta de Setores de Tramitação', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Setores de Tramitação" (ação 9019)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Setores de Tramitação.');
insert into MENUS values (337, 'IRMANTO', 'Consulta de Modelos de Despacho', 9020, 'actConConsultaDeModelosDeDespacho', 'mnu3203', 'Consultas > Cadastrais > Consulta de Modelos de Despacho', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Modelos de Despacho" (ação 9020)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Modelos de Despacho.');
insert into MENUS values (338, 'IRMANTO', 'Consulta de Requerentes', 9021, 'actConConsultaDeRequerentes', 'mnu3204', 'Consultas > Cadastrais > Consulta de Requerentes', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Consultas
  Submenu Cadastrais
    Opção "Consulta de Requerentes" (ação 9021)
Acesse pelo menu Consultas, escolha Cadastrais e depois Consulta de Requerentes.');
insert into MENUS values (339, 'IRMANTO', 'Etiquetas de Capa', 9022, 'actRelEtiquetasDeCapa', 'mnu4101', 'Relatórios > Protocolo > Etiquetas de Capa', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Protocolo
    Opção "Etiquetas de Capa" (ação 9022)
Acesse pelo menu Relatórios, escolha Protocolo e depois Etiquetas de Capa.');
insert into MENUS values (340, 'IRMANTO', 'Processos por Assunto', 9023, 'actRelProcessosPorAssunto', 'mnu4102', 'Relatórios > Protocolo > Processos por Assunto', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Protocolo
    Opção "Processos por Assunto" (ação 9023)
Acesse pelo menu Relatórios, escolha Protocolo e depois Processos por Assunto.');
insert into MENUS values (341, 'IRMANTO', 'Prazos Vencidos', 9024, 'actRelPrazosVencidos', 'mnu4103', 'Relatórios > Protocolo > Prazos Vencidos', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Protocolo
    Opção "Prazos Vencidos" (ação 9024)
Acesse pelo menu Relatórios, escolha Protocolo e depois Prazos Vencidos.');
insert into MENUS values (342, 'IRMANTO', 'Guia de Remessa', 9025, 'actRelGuiaDeRemessa', 'mnu4104', 'Relatórios > Protocolo > Guia de Remessa', x'FFD8FFE000104A46494600010100000100010000FFDB004300080606070605080707070909080A0C140D0C0B0B0C1912130F141D1A1F1E1D1A1C1C20242E2720222C231C1C2837292C30313434341F27393D38323C2E333432FFDB0043010909090C0B0C180D0D1832211C213232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232323232FFC00011080018001803012200021101031101FFC400160001010100000000000000000000000000000604FFC400161001010100000000000000000000000000001562FFC40017010101010100000000000000000000000000040506FFC400191101000203000000000000000000000000000113021214FFDA000C03010002110311003F00CD3324CCACA664999741D2B6C46CCC8B29990E92C58CCC93320C3B3249B49332016646D2FFD9', 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Protocolo
    Opção "Guia de Remessa" (ação 9025)
Acesse pelo menu Relatórios, escolha Protocolo e depois Guia de Remessa.');
insert into MENUS values (343, 'IRMANTO', 'Listagem de Assuntos', 9026, 'actRelListagemDeAssuntos', 'mnu4201', 'Relatórios > Cadastrais > Listagem de Assuntos', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Assuntos" (ação 9026)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Assuntos.');
insert into MENUS values (344, 'IRMANTO', 'Listagem de Setores de Tramitação', 9027, 'actRelListagemDeSetoresDeTramitacao', 'mnu4202', 'Relatórios > Cadastrais > Listagem de Setores de Tramitação', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Setores de Tramitação" (ação 9027)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Setores de Tramitação.');
insert into MENUS values (345, 'IRMANTO', 'Listagem de Modelos de Despacho', 9028, 'actRelListagemDeModelosDeDespacho', 'mnu4203', 'Relatórios > Cadastrais > Listagem de Modelos de Despacho', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Modelos de Despacho" (ação 9028)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Modelos de Despacho.');
insert into MENUS values (346, 'IRMANTO', 'Listagem de Requerentes', 9029, 'actRelListagemDeRequerentes', 'mnu4204', 'Relatórios > Cadastrais > Listagem de Requerentes', null, 'Módulo IRMANTO (Protocolo e Processos)
Menu Relatórios
  Submenu Cadastrais
    Opção "Listagem de Requerentes" (ação 9029)
Acesse pelo menu Relatórios, escolha Cadastrais e depois Listagem de Requerentes.');
commit;
