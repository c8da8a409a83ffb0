-- The menu catalogue table, in the column order the program's data set expects.
create table MENUS (
  COD_MNU         integer not null primary key,
  MODULO_MNU      varchar(25),
  DESCRMENU_MNU   varchar(70),
  IDACAO_MNU      integer not null,
  ACAOMENU_MNU    varchar(100),
  IDMENU_MNU      varchar(10),
  LOCALIZADOR_MNU blob sub_type text,
  IMAGEM_MNU      blob sub_type binary,
  MAPA_MNU        blob sub_type text
);
commit;
